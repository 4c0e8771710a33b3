// Checks every table, column and procedure a parsed statement names against the schema, the way
// SQL Server binds names: case-insensitively (the plants' default collation), a qualifier is the
// table's alias where it has one and its name otherwise, an unqualified column belongs to exactly
// one table of the innermost query that has it, ORDER BY may name the select list's aliases, and
// a derived table offers the columns of its select list.

const lower = (name) => name.toLowerCase();

// The schema as sent by the test: { tables: [{ name, columns: [...] }], procedures: [...] }.
export function schemaIndex(schema) {
  const tables = new Map();
  for (const table of schema.tables)
    tables.set(lower(table.name), { name: table.name, columns: new Set(table.columns.map(lower)) });
  return { tables, procedures: new Set(schema.procedures.map(lower)) };
}

// The functions whose first argument is a date part.
const DATE_PART_FUNCTIONS = new Set(['datediff', 'dateadd', 'datepart', 'datename']);

function functionName(node) {
  const name = node.name?.name ?? node.name;
  return lower(String(Array.isArray(name) ? name.map((n) => n.value).join('.') : name));
}

// A column reference's name: a plain string, or an expression holding it in newer parser versions.
function columnName(ref) {
  return typeof ref.column === 'string' ? ref.column : ref.column?.expr?.value;
}

class NameCheck {
  constructor(schema, realName) {
    this.schema = schema;
    this.realName = realName;
    this.faults = [];
  }

  fault(rule, message) {
    if (!this.faults.some((f) => f.message === message)) this.faults.push({ rule, message });
  }

  statement(ast) {
    switch (ast.type) {
      case 'select':
        this.select(ast, []);
        break;
      case 'insert': {
        const target = this.tableSource(ast.table[0]);
        for (const column of ast.columns ?? []) this.columnOf(target, this.realName(column));
        this.walk(ast.values, []);
        break;
      }
      case 'update': {
        const scope = this.fromScope([...ast.table, ...(ast.from ?? [])], []);
        for (const assignment of ast.set) {
          const ref = { table: assignment.table, column: assignment.column };
          this.resolve(ref, [scope]);
          this.walk(assignment.value, [scope]);
        }
        this.walk(ast.where, [scope]);
        break;
      }
      case 'delete': {
        const scope = this.fromScope(ast.from, []);
        this.walk(ast.where, [scope]);
        break;
      }
      case 'create':
        this.create(ast);
        break;
      case 'exec': {
        const procedure = this.realName(ast.module.table);
        if (!this.schema.procedures.has(lower(procedure)))
          this.fault('unknown procedure', `unknown procedure "${procedure}"`);
        this.walk(ast.parameters, []);
        break;
      }
      case 'use': // the catalog is the installation's setting, not the schema's
        break;
      default:
        this.walk(ast, []);
    }
  }

  create(ast) {
    if (ast.keyword === 'table') {
      const target = this.tableSource(ast.table[0]);
      for (const definition of ast.create_definitions ?? []) {
        if (definition.resource === 'column') this.columnOf(target, this.realName(columnName(definition.column)));
        else this.walk(definition.definition, [{ sources: [target] }]);
      }
    } else if (ast.keyword === 'index') {
      const target = this.tableSource(ast.table);
      this.walk(ast.index_columns, [{ sources: [target] }]);
    } else {
      this.walk(ast, []);
    }
  }

  // A table of the schema as a source of columns; an unknown one offers any column, so that one
  // wrong table name is reported once rather than with each of its columns.
  tableSource(item) {
    const name = this.realName(item.table);
    const table = this.schema.tables.get(lower(name));
    if (!table) this.fault('unknown table', `unknown table "${name}"`);
    const qualifier = this.realName(item.as) ?? name;
    return { qualifier: lower(qualifier), label: qualifier, columns: table ? table.columns : null };
  }

  columnOf(source, column) {
    if (source.columns && column !== '*' && !source.columns.has(lower(column)))
      this.fault('unknown column', `unknown column "${source.label}.${column}"`);
  }

  // The sources of a FROM list, then its join conditions, which may name any of them. The derived
  // table of an APPLY is run for each row of the sources before it, and may name them.
  fromScope(items, outer) {
    const scope = { sources: [] };
    for (const item of items ?? []) {
      if (item.expr?.ast) {
        const applied = /^(CROSS|OUTER) APPLY$/.test(item.join ?? '');
        const columns = this.select(item.expr.ast, applied ? [{ sources: [...scope.sources] }, ...outer] : outer);
        const label = this.realName(item.as);
        if (columns.includes('')) this.fault('unnamed column', `derived table "${label}" has a column without a name`);
        scope.sources.push({ qualifier: lower(label ?? ''), label, columns: new Set(columns.map(lower)) });
      } else if (item.table) {
        scope.sources.push(this.tableSource(item));
      } else {
        this.walk(item.expr, outer);
      }
    }
    for (const item of items ?? []) this.walk(item.on, [scope, ...outer]);
    return scope;
  }

  // Checks a query (and the queries UNIONed to it); returns the names of its result's columns.
  select(ast, outer) {
    const scope = this.fromScope(ast.from, outer);
    const scopes = [scope, ...outer];
    const columns = Array.isArray(ast.columns) ? ast.columns : [];
    const output = [];
    for (const column of columns) {
      this.walk(column.expr, scopes);
      const alias = this.realName(typeof column.as === 'string' ? column.as : column.as?.value);
      if (alias) output.push(alias);
      else if (column.expr?.type === 'column_ref' && columnName(column.expr) === '*')
        for (const source of scope.sources) output.push(...(source.columns ?? []));
      else if (column.expr?.type === 'column_ref') output.push(this.realName(columnName(column.expr)));
      else output.push('');
    }
    for (const part of [ast.where, ast.groupby, ast.having, ast.top]) this.walk(part, scopes);
    const aliases = new Set(output.filter(Boolean).map(lower));
    this.walk(ast.orderby, scopes, aliases);
    if (ast._next) this.select(ast._next, outer);
    return output;
  }

  // Every column reference and nested query in an expression tree.
  walk(node, scopes, orderAliases) {
    if (Array.isArray(node)) {
      for (const item of node) this.walk(item, scopes, orderAliases);
      return;
    }
    if (!node || typeof node !== 'object') return;
    if (node.type === 'column_ref') {
      this.resolve(node, scopes, orderAliases);
    } else if (node.type === 'function' && DATE_PART_FUNCTIONS.has(functionName(node))) {
      // The first argument names a date part (MINUTE, DAY), not a column.
      const [part, ...rest] = node.args?.value ?? [];
      if (!(part?.type === 'column_ref' && !part.table)) this.walk(part, scopes, orderAliases);
      this.walk(rest, scopes, orderAliases);
    } else if (node.type === 'select') {
      this.select(node, scopes);
    } else if (node.ast && typeof node.ast === 'object') {
      this.walk(node.ast, scopes);
    } else {
      for (const value of Object.values(node)) this.walk(value, scopes, orderAliases);
    }
  }

  resolve(ref, scopes, orderAliases) {
    const column = this.realName(columnName(ref));
    if (typeof column !== 'string' || column.startsWith('@')) return; // a parameter or variable
    const qualifier = this.realName(ref.table);
    if (qualifier) {
      for (const scope of scopes) {
        const source = scope.sources.find((s) => s.qualifier === lower(qualifier));
        if (source) return this.columnOf(source, column);
      }
      return this.fault('unknown alias', `"${qualifier}.${column}": no table or alias "${qualifier}" in this query`);
    }
    if (column === '*' || orderAliases?.has(lower(column))) return;
    for (const scope of scopes) {
      const owners = scope.sources.filter((s) => !s.columns || s.columns.has(lower(column)));
      if (owners.length > 1 && owners.every((s) => s.columns))
        return this.fault(
          'ambiguous column',
          `"${column}" is a column of several tables here (${owners.map((s) => s.label).join(', ')})`,
        );
      if (owners.length > 0) return;
    }
    this.fault('unknown column', `unknown column "${column}"`);
  }
}

export function nameFaults(ast, schema, realName) {
  const check = new NameCheck(schema, realName);
  for (const statement of [ast].flat()) check.statement(statement);
  return check.faults;
}
