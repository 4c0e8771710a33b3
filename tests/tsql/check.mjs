// Reads a JSON array of SQL texts on stdin and prints a JSON array of {index, error} for every text
// that does not parse as T-SQL. Always exits 0 so that the caller reports the failures itself.
import { readFileSync } from 'node:fs';
import sqlParser from 'node-sql-parser';

const { Parser } = sqlParser;
const parser = new Parser();
const sqls = JSON.parse(readFileSync(0, 'utf8'));
const failures = [];
// "EXEC @status = procedure ..." (a procedure's return status into a variable) is T-SQL that the
// parser lacks: it reads the call without the assignment.
const withoutStatusAssignment = (sql) => sql.replace(/\bEXEC(UTE)?\s+@\w+\s*=\s*/gi, 'EXEC ');

sqls.forEach((sql, index) => {
  try {
    parser.astify(withoutStatusAssignment(sql), { database: 'TransactSQL' });
  } catch (e) {
    failures.push({ index, error: String(e.message ?? e) });
  }
});
process.stdout.write(JSON.stringify(failures));
