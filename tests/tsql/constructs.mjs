// Constructs of the other engines' dialects that SQL Server refuses or reads differently, and a
// LIKE escape that is not one character (the parser is spared that clause). The parser accepts
// several of them in its T-SQL mode, so they are looked for in the tokens, outside quoted text and
// quoted names.

const isWord = (token, word) => token?.kind === 'word' && token.value.toUpperCase() === word;
const isOp = (token, op) => token?.kind === 'op' && token.value === op;
// A function call: the name followed by "(".
const isCall = (tokens, i, name) => isWord(tokens[i], name.toUpperCase()) && isOp(tokens[i + 1], '(');

// Functions SQL Server gained after 2012 (11.x), the oldest version the terminal supports.
const NEWER_FUNCTIONS = [
  ['STRING_AGG', 2017], ['TRIM', 2017], ['CONCAT_WS', 2017], ['TRANSLATE', 2017], ['STRING_SPLIT', 2016],
  ['STRING_ESCAPE', 2016], ['DATEDIFF_BIG', 2016], ['COMPRESS', 2016], ['DECOMPRESS', 2016],
  ['JSON_VALUE', 2016], ['JSON_QUERY', 2016], ['JSON_MODIFY', 2016], ['ISJSON', 2016], ['OPENJSON', 2016],
  ['APPROX_COUNT_DISTINCT', 2019], ['GREATEST', 2022], ['LEAST', 2022], ['DATE_BUCKET', 2022],
  ['DATETRUNC', 2022], ['GENERATE_SERIES', 2022], ['JSON_OBJECT', 2022], ['JSON_ARRAY', 2022],
];
const newerFunctionAt = (t, i) => NEWER_FUNCTIONS.find(([name]) => isCall(t, i, name));

// The names a global temporary table is read by in a statement: its own and its alias.
const NOT_AN_ALIAS = new Set(['WHERE', 'ON', 'INNER', 'LEFT', 'RIGHT', 'FULL', 'CROSS', 'JOIN', 'SET', 'GROUP',
  'ORDER', 'UNION', 'WITH']);
function temporaryTableNames(t) {
  const names = new Set();
  t.forEach((token, i) => {
    if (token.kind !== 'word' || !token.value.startsWith('##')) return;
    names.add(token.value.toUpperCase());
    const alias = isWord(t[i + 1], 'AS') ? t[i + 2] : t[i + 1];
    if (alias?.kind === 'word' && !NOT_AN_ALIAS.has(alias.value.toUpperCase())) names.add(alias.value.toUpperCase());
  });
  return names;
}
// "qualifier.column" ending at token `end` (the column), with a COLLATE clause after it or not.
const qualifiedAt = (t, end) =>
  t[end]?.kind === 'word' && isOp(t[end - 1], '.') && t[end - 2]?.kind === 'word'
    ? t[end - 2].value.toUpperCase()
    : undefined;
// A comparison of a temporary table's column with another table's, neither side given a collation.
function uncollatedTemporaryComparison(t, i) {
  if (!['=', '<', '>'].includes(t[i].value) || t[i].kind !== 'op' || isOp(t[i - 1], '<') || isOp(t[i - 1], '>'))
    return false;
  const right = isOp(t[i + 1], '>') || isOp(t[i + 1], '=') ? i + 2 : i + 1;
  const leftQualifier = qualifiedAt(t, i - 1);
  const rightQualifier = qualifiedAt(t, right + 2);
  if (!leftQualifier || !rightQualifier || isWord(t[right + 3], 'COLLATE')) return false;
  const temporary = temporaryTableNames(t);
  return temporary.has(leftQualifier) !== temporary.has(rightQualifier);
}

export const constructs = [
  {
    rule: 'LIMIT',
    found: (t, i) => isWord(t[i], 'LIMIT'),
    why: 'SQL Server has no LIMIT; the first rows are kept with TOP (n)',
  },
  {
    rule: 'LATERAL',
    found: (t, i) => isWord(t[i], 'LATERAL'),
    why: 'SQL Server has no LATERAL; a derived table that reads the tables before it is joined by OUTER APPLY',
  },
  {
    rule: '||',
    found: (t, i) => isOp(t[i], '||'),
    why: 'SQL Server joins texts with +, not ||',
  },
  {
    rule: 'strftime',
    found: (t, i) => isCall(t, i, 'strftime'),
    why: "strftime is SQLite's; SQL Server formats dates with CONVERT",
  },
  {
    rule: "'now'",
    found: (t, i) => t[i].kind === 'string' && ['now', 'localtime'].includes(t[i].value.toLowerCase()),
    why: "'now' and 'localtime' are SQLite's date modifiers; SQL Server's clock is GETDATE()",
  },
  {
    rule: 'to_char',
    found: (t, i) => isCall(t, i, 'to_char'),
    why: "to_char is PostgreSQL's; SQL Server formats dates with CONVERT",
  },
  {
    rule: 'LOCALTIMESTAMP',
    found: (t, i) => isWord(t[i], 'LOCALTIMESTAMP'),
    why: "LOCALTIMESTAMP is PostgreSQL's; SQL Server's clock is GETDATE()",
  },
  {
    rule: 'pg_advisory_xact_lock',
    found: (t, i) => isCall(t, i, 'pg_advisory_xact_lock'),
    why: "pg_advisory_xact_lock is PostgreSQL's; SQL Server locks with sp_getapplock",
  },
  {
    rule: 'hashtext',
    found: (t, i) => isCall(t, i, 'hashtext'),
    why: "hashtext is PostgreSQL's; SQL Server has no such function",
  },
  {
    rule: 'BEGIN IMMEDIATE',
    found: (t, i) => isWord(t[i], 'BEGIN') && isWord(t[i + 1], 'IMMEDIATE'),
    why: "BEGIN IMMEDIATE is SQLite's; SQL Server opens a transaction with BEGIN TRANSACTION",
  },
  {
    rule: 'AUTOINCREMENT',
    found: (t, i) => isWord(t[i], 'AUTOINCREMENT'),
    why: "AUTOINCREMENT is SQLite's; SQL Server numbers rows with IDENTITY(1,1)",
  },
  {
    // GENERATED { ALWAYS | BY DEFAULT } AS IDENTITY
    rule: 'GENERATED AS IDENTITY',
    found: (t, i) =>
      isWord(t[i], 'GENERATED') &&
      [2, 3].some((n) => isWord(t[i + n], 'AS') && isWord(t[i + n + 1], 'IDENTITY')),
    why: 'GENERATED … AS IDENTITY is PostgreSQL\'s; SQL Server numbers rows with IDENTITY(1,1)',
  },
  {
    rule: 'ESCAPE',
    found: (t, i) => isWord(t[i], 'ESCAPE') && !(t[i + 1]?.kind === 'string' && [...t[i + 1].value].length === 1),
    why: "LIKE's escape character must be one character in quotes",
  },
  {
    rule: 'tempdb collation',
    found: uncollatedTemporaryComparison,
    why:
      "a global temporary table's text columns take tempdb's collation; compared with the plant " +
      "database's columns they fail with error 468 unless one side says COLLATE DATABASE_DEFAULT",
  },
  {
    rule: 'newer than SQL Server 2012',
    found: (t, i) =>
      newerFunctionAt(t, i) !== undefined ||
      (isWord(t[i], 'CREATE') && isWord(t[i + 1], 'OR') && isWord(t[i + 2], 'ALTER')) ||
      (isWord(t[i], 'IF') && isWord(t[i + 1], 'EXISTS') && isWord(t[i - 2], 'DROP')) ||
      (isWord(t[i], 'AT') && isWord(t[i + 1], 'TIME') && isWord(t[i + 2], 'ZONE')),
    why: 'the terminal supports SQL Server 2012 and later; this construct came with a later version',
  },
  {
    rule: 'double-quoted identifier',
    found: (t, i) => t[i].kind === 'dquote',
    why: 'SQL Server names are quoted in brackets; a double-quoted name depends on the session\'s QUOTED_IDENTIFIER',
  },
];

// Every construct of another engine among the tokens, once per rule, with where it was found.
export function foreignConstructs(tokens) {
  const faults = [];
  for (const construct of constructs) {
    const at = tokens.findIndex((_, i) => construct.found(tokens, i));
    if (at >= 0)
      faults.push({ rule: construct.rule, message: `${construct.why} (at "${tokens[at].text}")` });
  }
  return faults;
}
