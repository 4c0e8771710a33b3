// Reads a JSON array of SQL texts on stdin and prints a JSON array of {index, error} for every text
// that does not parse as T-SQL. Always exits 0 so that the caller reports the failures itself.
import { readFileSync } from 'node:fs';
import sqlParser from 'node-sql-parser';

const { Parser } = sqlParser;
const parser = new Parser();
const sqls = JSON.parse(readFileSync(0, 'utf8'));
const failures = [];
sqls.forEach((sql, index) => {
  try {
    parser.astify(sql, { database: 'TransactSQL' });
  } catch (e) {
    failures.push({ index, error: String(e.message ?? e) });
  }
});
process.stdout.write(JSON.stringify(failures));
