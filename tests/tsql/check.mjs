// The strict SQL Server check of the terminal's statements. Reads on stdin
//   { "schema": { "tables": [{ "name", "columns": [...] }], "procedures": [...] }, "statements": [sql, ...],
//     "transactions": [[sql, ...], ...] }
// and prints a JSON array of { index, faults: [{ rule, message }] } for every statement that SQL
// Server would refuse: one that does not parse as T-SQL (node-sql-parser), uses a construct of
// another engine's dialect or of a version newer than the oldest the terminal supports, or names a
// table, column, alias or procedure the schema does not have; then { transaction, faults } for
// every transaction (its statements in the order they are sent) whose order SQL Server would
// refuse (transactions.mjs). Always exits 0 so that the caller reports the faults itself.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { foreignConstructs } from './constructs.mjs';
import { nameFaults, schemaIndex } from './names.mjs';
import { parseableText, tokenize } from './tokens.mjs';
import { transactionFaults } from './transactions.mjs';

// Only the T-SQL grammar: loading every dialect's parser would take most of the run.
const { Parser } = createRequire(import.meta.url)('node-sql-parser/build/transactsql');
const parser = new Parser();

function faultsOf(sql, schema) {
  const tokens = tokenize(sql);
  const faults = foreignConstructs(tokens);
  const { text, realName } = parseableText(sql, tokens);
  let ast;
  try {
    ast = parser.astify(text, { database: 'TransactSQL' });
  } catch (e) {
    return [...faults, { rule: 'parse', message: `does not parse as T-SQL: ${e.message ?? e}` }];
  }
  return [...faults, ...nameFaults(ast, schema, realName)];
}

const input = JSON.parse(readFileSync(0, 'utf8'));
const schema = schemaIndex(input.schema);
const results = [];
input.statements.forEach((sql, index) => {
  const faults = faultsOf(sql, schema);
  if (faults.length > 0) results.push({ index, faults });
});
(input.transactions ?? []).forEach((statements, transaction) => {
  const faults = transactionFaults(statements.map(tokenize));
  if (faults.length > 0) results.push({ transaction, faults });
});
process.stdout.write(JSON.stringify(results));
