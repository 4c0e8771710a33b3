// Splits a statement into tokens the way SQL Server reads it: quoted text ('…', N'…'), bracketed
// names ([…] with "]]" for "]"), double-quoted names, words (with @ and # prefixes), numbers and
// operators. Comments and white space are dropped.

const wordStart = /[\p{L}_@#]/u;
const wordPart = /[\p{L}\p{N}_@#$]/u;

// The text from `start` up to and including the `closing` character that is not doubled; the
// doubled closing characters inside stand for one.
function quoted(sql, start, closing) {
  let value = '';
  let i = start + 1;
  while (i < sql.length) {
    if (sql[i] === closing) {
      if (sql[i + 1] !== closing) return { value, end: i + 1, closed: true };
      i += 1;
    }
    value += sql[i];
    i += 1;
  }
  return { value, end: sql.length, closed: false };
}

export function tokenize(sql) {
  const tokens = [];
  let i = 0;
  const push = (kind, end, value) => {
    tokens.push({ kind, text: sql.slice(i, end), value, start: i, end });
    i = end;
  };
  while (i < sql.length) {
    const c = sql[i];
    const next = sql[i + 1];
    if (/\s/.test(c)) {
      i += 1;
    } else if (c === '-' && next === '-') {
      const eol = sql.indexOf('\n', i);
      i = eol < 0 ? sql.length : eol + 1;
    } else if (c === '/' && next === '*') {
      const close = sql.indexOf('*/', i + 2);
      i = close < 0 ? sql.length : close + 2;
    } else if (c === "'" || ((c === 'N' || c === 'n') && next === "'")) {
      const q = quoted(sql, c === "'" ? i : i + 1, "'");
      push('string', q.end, q.value);
    } else if (c === '[') {
      const q = quoted(sql, i, ']');
      push('bracket', q.end, q.value);
    } else if (c === '"') {
      const q = quoted(sql, i, '"');
      push('dquote', q.end, q.value);
    } else if (wordStart.test(c)) {
      let end = i + 1;
      while (end < sql.length && wordPart.test(sql[end])) end += 1;
      push('word', end, sql.slice(i, end));
    } else if (/[0-9.]/.test(c) && /[0-9]/.test(c === '.' ? next ?? '' : c)) {
      let end = i + 1;
      while (end < sql.length && /[0-9.eE]/.test(sql[end])) end += 1;
      push('number', end, sql.slice(i, end));
    } else if ((c === '|' && next === '|') || (c === ':' && next === ':')) {
      push('op', i + 2, c + next);
    } else {
      push('op', i + 1, c);
    }
  }
  return tokens;
}

// The statement as the parser reads it. Names it cannot read are replaced by plain stand-ins:
// bracketed names holding an escaped "]" and temporary tables ("#name", "##name"); `realName` maps
// a stand-in back to the name it replaced and leaves every other name as it is. LIKE's
// "ESCAPE '<character>'" and the status assignment of "EXEC @status = procedure …", which its
// T-SQL grammar lacks, are left out; the system functions it cannot read ("@@TRANCOUNT") become
// variables.
export function parseableText(sql, tokens) {
  const standIns = new Map();
  let text = '';
  let copied = 0;
  const replace = (from, to, by) => {
    text += sql.slice(copied, from) + by;
    copied = to;
  };
  const unreadable = (token) =>
    (token.kind === 'bracket' && token.value.includes(']')) || (token.kind === 'word' && token.value.startsWith('#'));
  tokens.forEach((token, i) => {
    if (unreadable(token)) {
      const standIn = `tsqlcheck_name_${standIns.size + 1}`;
      standIns.set(standIn, token.value);
      replace(token.start, token.end, `[${standIn}]`);
    } else if (token.kind === 'word' && token.value.startsWith('@@')) {
      replace(token.start, token.end, `@tsqlcheck_${token.value.slice(2)}`);
    } else if (token.kind === 'word' && token.value.toUpperCase() === 'ESCAPE' && tokens[i + 1]?.kind === 'string') {
      replace(token.start, tokens[i + 1].end, '');
    } else if (/^EXEC(UTE)?$/i.test(token.value) && tokens[i + 1]?.value.startsWith('@') && tokens[i + 2]?.value === '=') {
      replace(tokens[i + 1].start, tokens[i + 2].end, '');
    }
  });
  text += sql.slice(copied);
  const realName = (name) => (typeof name === 'string' ? standIns.get(name.toLowerCase()) ?? name : name);
  return { text, realName };
}
