// The order of one transaction's statements as the terminal sends them. An application lock owned
// by the transaction (sp_getapplock with @LockOwner = 'Transaction') needs a transaction that is
// open when the lock batch runs, and only a BEGIN TRANSACTION sent before it opens one: with the
// driver's manual-commit mode SQL Server opens the implicit transaction at the first SELECT,
// INSERT, UPDATE or DELETE, never at SET, DECLARE or EXEC, so sp_getapplock answers -999.

const isWord = (token, ...words) => token?.kind === 'word' && words.includes(token.value.toUpperCase());

const opensTransaction = (tokens) =>
  tokens.some((t, i) => isWord(t, 'BEGIN') && isWord(tokens[i + 1], 'TRAN', 'TRANSACTION'));
const endsTransaction = (tokens) =>
  tokens.some((t, i) => isWord(t, 'COMMIT', 'ROLLBACK') && (i === 0 || !isWord(tokens[i - 1], 'BEGIN')));
const takesTransactionLock = (tokens) =>
  tokens.some((t) => isWord(t, 'SP_GETAPPLOCK')) &&
  tokens.some(
    (t, i) =>
      isWord(t, '@LOCKOWNER') && tokens[i + 1]?.value === '=' &&
      tokens[i + 2]?.kind === 'string' && tokens[i + 2].value.toUpperCase() === 'TRANSACTION',
  );

// The faults of one transaction given as its statements' tokens, in the order they are sent.
export function transactionFaults(statementsTokens) {
  const faults = [];
  let open = false;
  statementsTokens.forEach((tokens, index) => {
    if (opensTransaction(tokens)) open = true;
    if (takesTransactionLock(tokens) && !open)
      faults.push({
        rule: 'lock outside transaction',
        message:
          `statement ${index + 1} takes a transaction-owned lock before BEGIN TRANSACTION opened the transaction; ` +
          "SQL Server's sp_getapplock then refuses it with -999",
      });
    if (endsTransaction(tokens)) open = false;
  });
  return faults;
}
