#include "data/SchemaDefinition.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SqliteDialect.h"

#include <algorithm>

namespace {

using namespace schema;

// Text lengths by what the column holds.
constexpr int kCode = 20;  // codes, document and record numbers, employee numbers
constexpr int kName = 100; // names and specifications
constexpr int kDate = 10;  // "yyyy-mm-dd"
constexpr int kTime = 8;   // "HH:MM", "hhmmss"
constexpr int kFlag = 10;  // one-character codes, "TRUE"/"FALSE"
constexpr int kLot = 50;
constexpr int kRemark = 200;
constexpr int kPath = 260;

ColumnDef text(const QString& name, int length)
{
    return {name, ColumnKind::Text, length};
}
ColumnDef integer(const QString& name)
{
    return {name, ColumnKind::Int, 0};
}
ColumnDef decimal(const QString& name)
{
    return {name, ColumnKind::Decimal, 0};
}
ColumnDef serial(const QString& name)
{
    return {name, ColumnKind::Serial, 0};
}

// The two stock ledgers share their columns.
QList<ColumnDef> ledgerColumns()
{
    namespace T = S_PRODUCT_STORE;
    return {serial(T::idx),
            text(T::IPGO_NO, kCode),
            text(T::IPGO_NO_SUB, kCode),
            text(T::CULGO_NO, kCode),
            text(T::CULGO_NO_SUB, kCode),
            text(T::PRODUCT_CODE, kCode),
            decimal(T::IPGO_SU),
            decimal(T::CULGO_SU),
            text(T::CULGO_TYPE, kCode),
            text(T::lot_no, kLot),
            decimal(T::JEGO_SU),
            text(T::REG_DATE, kDate),
            text(T::last_date, kDate),
            text(T::last_time, kTime),
            text(T::user_id, kCode)};
}

QList<TableDef> masterTables()
{
    QList<TableDef> tables;
    {
        namespace T = B_EMPLOYEE;
        tables.append({T::table,
                       {serial(T::idx), text(T::employee_no, kCode), text(T::employee_name, kName), text(T::pwd, kCode),
                        text(T::emp_power, kCode)},
                       {},
                       {{T::employee_no}},
                       {}});
    }
    {
        namespace T = B_EQUIPMENT;
        tables.append({T::table,
                       {text(T::equipment_code, kCode), text(T::equipment_name, kName), text(T::ipaddress, kCode),
                        text(T::img_ip, kCode), text(T::Monitor, kFlag)},
                       {T::equipment_code},
                       {},
                       {{T::ipaddress}}});
    }
    {
        namespace T = B_EQUIPMENT_TIME;
        tables.append({T::table,
                       {text(T::equipment_code, kCode), text(T::process_code, kCode), text(T::product_code, kCode)},
                       {T::equipment_code, T::process_code, T::product_code},
                       {},
                       {}});
    }
    {
        namespace T = B_PROCESS;
        tables.append(
            {T::table, {text(T::process_code, kCode), text(T::process_name, kName)}, {T::process_code}, {}, {}});
    }
    {
        namespace T = B_PRODUCT_MASTER;
        tables.append({T::table,
                       {text(T::product_code, kCode), text(T::pumbun, kName), text(T::eono, kCode),
                        text(T::product_name, kName), text(T::standard, kName), text(T::car_code, kCode),
                        text(T::type, kCode), text(T::product_type_code, kCode), text(T::unit_code, kCode),
                        integer(T::palette_ea), text(T::culha_pumbun, kName), text(T::abc, kCode), integer(T::use_yn)},
                       {T::product_code},
                       {},
                       {}});
    }
    {
        namespace T = B_CAR;
        tables.append({T::table, {text(T::car_code, kCode), text(T::car_name, kName)}, {T::car_code}, {}, {}});
    }
    tables.append({B_PRODUCT_TYPE::table,
                   {text(B_PRODUCT_TYPE::product_type_code, kCode)},
                   {B_PRODUCT_TYPE::product_type_code},
                   {},
                   {}});
    tables.append({B_ABC::table, {text(B_ABC::abc, kCode)}, {B_ABC::abc}, {}, {}});
    tables.append({B_PALETTE::table, {text(B_PALETTE::palette_code, kCode)}, {B_PALETTE::palette_code}, {}, {}});
    {
        namespace T = B_CUSTOMER;
        tables.append(
            {T::table, {text(T::customer_code, kCode), text(T::customer_name, kName)}, {T::customer_code}, {}, {}});
    }
    {
        namespace T = B_BOM;
        tables.append(
            {T::table,
             {text(T::bom_code, kCode), text(T::high_bom_code, kCode), text(T::product_code, kCode), decimal(T::usage)},
             {T::bom_code},
             {},
             {{T::high_bom_code}, {T::product_code}}});
    }
    {
        namespace T = B_PROCESSBAD;
        tables.append({T::table,
                       {text(T::processbad_code, kCode), text(T::processbad_name, kName)},
                       {T::processbad_code},
                       {},
                       {}});
    }
    {
        namespace T = B_PROCESSBAD1;
        tables.append({T::table,
                       {text(T::processbad_code, kCode), text(T::process_code, kCode)},
                       {T::processbad_code, T::process_code},
                       {},
                       {}});
    }
    {
        namespace T = B_BIGADONG;
        tables.append(
            {T::table, {text(T::bigadong_code, kCode), text(T::bigadong_name, kName)}, {T::bigadong_code}, {}, {}});
    }
    {
        // One mould may form several products (left and right hand parts).
        namespace T = B_METALLIC;
        tables.append({T::table,
                       {text(T::mold_no, kCode), text(T::product_code, kCode), text(T::metallic_type_code, kCode)},
                       {T::mold_no, T::product_code},
                       {},
                       {{T::product_code}}});
    }
    {
        namespace T = B_METALLIC_TYPE;
        tables.append(
            {T::table, {text(T::metallic_type_code, kCode), decimal(T::Test_Su)}, {T::metallic_type_code}, {}, {}});
    }
    {
        namespace T = B_METALLIC_REPAIR;
        tables.append({T::table,
                       {text(T::mold_no, kCode), text(T::product_code, kCode), text(T::repair_date, kDate)},
                       {},
                       {},
                       {{T::mold_no, T::product_code}}});
    }
    {
        namespace T = B_TESTLIST;
        tables.append(
            {T::table,
             {text(T::testlist_code, kCode), text(T::testlist_name, kName), text(T::testlist_type_code, kCode)},
             {T::testlist_code},
             {},
             {}});
    }
    {
        namespace T = B_TESTLIST_TYPE;
        tables.append({T::table,
                       {text(T::testlist_type_code, kCode), text(T::testlist_type_name, kName)},
                       {T::testlist_type_code},
                       {},
                       {}});
    }
    {
        namespace T = S_PRODUCTIONPLAN_TOTAL;
        QList<ColumnDef> columns{text(T::product_code, kCode), text(T::productionplan_month, kDate)};
        for (int day = T::firstDay; day <= T::lastDay; ++day)
            columns.append(decimal(T::dayColumn(day)));
        tables.append({T::table, columns, {T::product_code, T::productionplan_month}, {}, {}});
    }
    {
        namespace T = M_MATERIAL_IPHA;
        tables.append(
            {T::table, {text(T::product_code, kCode), text(T::lot_no, kLot)}, {}, {}, {{T::product_code, T::lot_no}}});
    }
    return tables;
}

QList<TableDef> productionTables()
{
    QList<TableDef> tables;
    {
        namespace T = B_JAKUPJISI_MASTER;
        tables.append({T::table,
                       {text(T::prod_no, kCode),
                        text(T::seq, kCode),
                        text(T::process_code, kCode),
                        text(T::equipment_code, kCode),
                        text(T::product_code, kCode),
                        text(T::cproduct_code, kCode),
                        text(T::pumbun, kName),
                        text(T::jisi_date, kDate),
                        text(T::jisi_time, kTime),
                        text(T::palette_code, kCode),
                        integer(T::Plan_Qty),
                        integer(T::order_qty),
                        integer(T::qty),
                        integer(T::bad_qty),
                        text(T::end_yn, kFlag),
                        text(T::juya_gubun, kFlag),
                        integer(T::employee_Su),
                        text(T::employee, kName),
                        text(T::employee_No, kCode),
                        text(T::Bom_Code, kCode),
                        text(T::sunbun, kFlag),
                        text(T::Real_Jakup, kFlag),
                        text(T::last_date, kDate),
                        text(T::last_time, kTime),
                        text(T::user_id, kCode)},
                       {T::seq},
                       {},
                       {{T::equipment_code, T::end_yn}, {T::end_yn}, {T::prod_no}, {T::jisi_date}}});
    }
    {
        namespace T = P_SANGSAN_MASTER;
        tables.append({T::table,
                       {serial(T::idx),
                        text(T::Prod_no, kCode),
                        text(T::Seq, kCode),
                        text(T::Op_Seq, kCode),
                        text(T::Op_Seq_sub, kCode),
                        text(T::Process_Code, kCode),
                        text(T::Equipment_Code, kCode),
                        text(T::Product_Code, kCode),
                        integer(T::JisiQty),
                        integer(T::Qty),
                        integer(T::Bad_Qty),
                        text(T::Sdate, kDate),
                        text(T::Stime, kTime),
                        text(T::Edate, kDate),
                        text(T::Etime, kTime),
                        integer(T::Min),
                        text(T::JISI_DATE, kDate),
                        text(T::jakup_Date, kDate),
                        integer(T::employee_Su),
                        text(T::employee_No, kCode),
                        text(T::lot_no, kLot),
                        text(T::Last_date, kDate),
                        text(T::Last_time, kTime),
                        text(T::User_id, kCode)},
                       {},
                       {{T::Op_Seq_sub}},
                       {{T::Seq},
                        {T::Equipment_Code, T::idx},
                        {T::Op_Seq},
                        {T::jakup_Date},
                        {T::JISI_DATE},
                        {T::Edate}}});
    }
    {
        namespace T = P_BADQTY;
        tables.append({T::table,
                       {serial(T::idx), text(T::Prod_No, kCode), text(T::Seq, kCode), text(T::Op_seq, kCode),
                        text(T::Op_seq_sub, kCode), text(T::ProcessBad_code, kCode), integer(T::Bad_Qty),
                        text(T::Process_Code, kCode), text(T::EquipMent_Code, kCode), text(T::Bigo, kRemark),
                        text(T::Product_code, kCode), text(T::Employee_no, kCode), text(T::Last_Date, kDate),
                        text(T::Last_Time, kTime), text(T::User_Id, kCode)},
                       {},
                       {},
                       {{T::Op_seq_sub}}});
    }
    {
        namespace T = P_BIGADONG;
        tables.append({T::table,
                       {serial(T::idx), text(T::Prod_No, kCode), text(T::Seq, kCode), text(T::Op_seq, kCode),
                        text(T::Op_seq_sub, kCode), text(T::EquipMent_Code, kCode), text(T::Bigadong_Code, kCode),
                        text(T::Biga_Date, kDate), text(T::Sdate, kDate), text(T::Stime, kTime), text(T::Edate, kDate),
                        text(T::Etime, kTime), integer(T::Min), integer(T::Employee_su), text(T::Bigo, kRemark),
                        text(T::Last_Date, kDate), text(T::Last_Time, kTime), text(T::User_Id, kCode)},
                       {},
                       {},
                       {{T::Op_seq_sub}, {T::Biga_Date}}});
    }
    {
        // work_time is whatever text the server's clock gives.
        namespace T = REAL_TIME;
        tables.append({T::table,
                       {text(T::equipment_code, kCode), text(T::bigadong, kFlag), text(T::work_time, 30)},
                       {T::equipment_code},
                       {},
                       {}});
    }
    {
        namespace T = B_METALLIC_COUNT;
        tables.append({T::table,
                       {text(T::Op_Seq_sub, kCode), text(T::mold_no, kCode), text(T::Product_Code, kCode),
                        integer(T::Qty), text(T::jakup_Date, kDate), text(T::Last_date, kDate),
                        text(T::Last_time, kTime), text(T::User_id, kCode)},
                       {},
                       {},
                       // The shot count since a repair seeks the mould's rows after the repair date
                       // and sums them from the index alone.
                       {{T::mold_no, T::Product_Code, T::jakup_Date, T::Qty}}});
    }
    return tables;
}

QList<TableDef> stockTables(const SqlDialect& dialect)
{
    QList<TableDef> tables;
    for (const QString& name : {S_PRODUCT_STORE::table, P_PRODUCT_STORE::table}) {
        namespace T = S_PRODUCT_STORE;
        QStringList ledgerOrder{T::PRODUCT_CODE, T::REG_DATE, T::idx};
        if (dialect.ledgerOrderIndexHoldsBalances())
            ledgerOrder << T::IPGO_SU << T::CULGO_SU << T::JEGO_SU;
        tables.append({name,
                       ledgerColumns(),
                       {},
                       {},
                       {ledgerOrder,
                        {T::PRODUCT_CODE, T::lot_no, T::REG_DATE, T::IPGO_SU, T::CULGO_SU},
                        {T::IPGO_NO_SUB}}});
    }
    {
        namespace T = P_PRODUCT_IPGO;
        tables.append({T::table,
                       {text(T::ipgo_no, kCode), text(T::ipgo_no_sub, kCode), text(T::ipgo_date, kDate),
                        text(T::product_code, kCode), text(T::lot_no, kLot), text(T::operation_no_sub, kCode),
                        decimal(T::ipgo_su), integer(T::palette_su), decimal(T::ipgo_price), decimal(T::ipgo_price_sum),
                        text(T::bigo, kRemark), text(T::employee_no, kCode), text(T::last_date, kDate),
                        text(T::last_time, kTime), text(T::user_id, kCode)},
                       {},
                       {},
                       {}});
    }
    {
        namespace T = S_LOT_HISTORY;
        tables.append({T::table,
                       {text(T::ipgo_no_sub, kCode), text(T::ipgo_product_code, kCode), text(T::culgo_no_sub, kCode),
                        text(T::culgo_product_code, kCode), text(T::lot_no, kLot), text(T::culgo_lot_no, kLot),
                        text(T::process_code, kCode), text(T::equipment_code, kCode), text(T::reg_date, kDate)},
                       {},
                       {},
                       {}});
    }
    {
        namespace T = PANLE_S_LOT_HISTORY;
        tables.append({T::table,
                       {text(T::H_product_code, kCode), text(T::S_product_code, kCode), text(T::lot_no, kLot)},
                       {},
                       {},
                       {}});
    }
    {
        namespace T = TEMP_REAL_LOT;
        tables.append(
            {T::table(dialect),
             {text(T::op_seq_sub, kCode), text(T::product_code, kCode), text(T::lot_no, kLot), decimal(T::lot_su)},
             {},
             {},
             {{T::op_seq_sub}}});
    }
    return tables;
}

QList<TableDef> qualityTables()
{
    QList<TableDef> tables;
    {
        namespace T = Q_CHOJUNGJONGTEST_STD;
        tables.append({T::table,
                       {text(T::process_test_num, kCode), text(T::product_code, kCode), text(T::reg_yn, kFlag),
                        text(T::path, kPath)},
                       {T::process_test_num},
                       {},
                       {{T::product_code}}});
    }
    {
        namespace T = Q_CHOJUNGJONGTEST_STD_SUB;
        tables.append(
            {T::table,
             {text(T::process_test_num, kCode), text(T::process_test_num_sub, kCode), text(T::testlist_code, kCode),
              text(T::spec_std, kName), text(T::spec_min, kCode), text(T::spec_max, kCode), text(T::spec_unit, kCode),
              text(T::process_test_gu, kName), integer(T::process_siryo_su), integer(T::sortby)},
             {T::process_test_num, T::process_test_num_sub},
             {},
             {}});
    }
    {
        namespace T = Q_CHOJUNGJONGTEST_RESULT;
        tables.append(
            {T::table,
             {text(T::prod_no, kCode), text(T::lot_no, kLot), text(T::bigo, kRemark), text(T::seq, kCode),
              text(T::product_code, kCode), text(T::process_test_num, kCode), text(T::process_test_check, kFlag),
              text(T::process_test_result, kFlag), text(T::process_test_select, kFlag), integer(T::process_test_su),
              text(T::process_tester_id, kCode), text(T::process_test_date, kDate), integer(T::process_pass_su),
              integer(T::process_bad_su), text(T::process_num, kCode), integer(T::process_juya),
              text(T::last_date, kDate), text(T::last_time, kTime), text(T::user_id, kCode)},
             {},
             {},
             // The next inspection number is the highest of a test date's.
             {{T::process_test_date, T::process_num}, {T::process_num}, {T::seq, T::product_code}}});
    }
    {
        namespace T = Q_CHOJUNGJONGTEST_RESULT_SUB;
        QList<ColumnDef> columns{text(T::seq, kCode),
                                 text(T::process_test_num, kCode),
                                 text(T::process_test_num_sub, kCode),
                                 text(T::process_test_date, kDate),
                                 text(T::product_code, kCode),
                                 text(T::process_num, kCode)};
        for (int n = T::firstSample; n <= T::lastSample; ++n)
            columns.append(text(T::sampleColumn(n), kCode));
        columns << text(T::process_check, kFlag) << text(T::process_test_result_sub, kFlag) << integer(T::process_juya)
                << text(T::contents_sub, kRemark) << text(T::time, kTime) << text(T::last_date, kDate)
                << text(T::last_time, kTime) << text(T::user_id, kCode);
        // A save updates and a delete removes an inspection's item rows by work order and item.
        tables.append({T::table, columns, {}, {}, {{T::process_num}, {T::seq, T::process_test_num_sub}}});
    }
    {
        namespace T = Q_MOLDTEST_RESULT;
        QList<ColumnDef> columns{text(T::op_seq_sub, kCode), text(T::product_code, kCode), text(T::test_date, kDate)};
        for (const QString& group : {T::cylinder, T::sacul, T::speed, T::mm}) {
            for (int n = 1; n <= T::settingCount; ++n)
                columns.append(decimal(T::numbered(group, n)));
        }
        for (const QString& name : {T::time_s_ju, T::time_s_ya, T::time_n_ju, T::time_n_ya, T::time_h_ju, T::time_h_ya})
            columns.append(decimal(name));
        for (const QString& group : {T::cv_ju, T::shot_ju, T::gadong_ju, T::cv_ya, T::shot_ya, T::gadong_ya}) {
            for (int n = 1; n <= T::readingCount; ++n)
                columns.append(decimal(T::numbered(group, n)));
        }
        tables.append({T::table, columns, {}, {}, {{T::op_seq_sub}}});
    }
    return tables;
}

QList<TableDef> orderTables()
{
    QList<TableDef> tables;
    {
        namespace T = P_PRODUCT_SUJU;
        tables.append(
            {T::table,
             {text(T::Order_no, kCode), text(T::No, kCode), text(T::customer_code, kCode), text(T::Order_Date, kDate),
              text(T::Demand_date, kDate), text(T::product_code, kCode), decimal(T::Demand_su), decimal(T::Nabpum_su),
              text(T::bigo, kRemark), text(T::last_date, kDate), text(T::user_id, kCode), integer(T::fin)},
             {T::Order_no, T::No},
             {},
             {{T::fin}}});
    }
    {
        namespace T = S_DATAREPORT1;
        // The page's row number: the print writes row 1 itself (an identity column would refuse it).
        QList<ColumnDef> columns{integer(T::idx)};
        // The two copies on the page have the same columns; the second copy's names end in "2".
        // Jakup_Date holds the date as the tag prints it ("2026년 12월 15일 "), longer than a date.
        const QList<ColumnDef> copy{
            text(T::Process_name, kName), text(T::Car_Name, kName),      integer(T::Qty),
            integer(T::Palette_ea),       text(T::Jakup_Date, kCode),    text(T::Product_code, kCode),
            text(T::Pumbun, kName),       text(T::Product_name, kName),  text(T::Lot_no, kLot),
            text(T::BarCode, kLot),       text(T::employee_name, kName), text(T::Bigo, kRemark),
            text(T::op_seq_sub, kCode)};
        columns << copy << text(T::Car_Name3, kName);
        for (ColumnDef column : copy) {
            column.name += u'2';
            columns << column;
        }
        tables.append({T::table, columns, {T::idx}, {}, {}});
    }
    return tables;
}

QString typeOf(const ColumnDef& column, const SqlDialect& dialect)
{
    switch (column.kind) {
    case ColumnKind::Text:
        return dialect.textType(column.length);
    case ColumnKind::Int:
        return dialect.intType();
    case ColumnKind::Decimal:
        return dialect.decimalType();
    case ColumnKind::Serial:
        return dialect.serialKey();
    }
    return {};
}

QString columnList(const QStringList& columns)
{
    return columns.join(QStringLiteral(", ")).toLower();
}

QString createTable(const TableDef& table, const SqlDialect& dialect)
{
    QStringList parts;
    for (const ColumnDef& column : table.columns) {
        QString part = column.name.toLower() + u' ' + typeOf(column, dialect);
        // Key columns are NOT NULL everywhere (SQLite would otherwise accept a null key).
        if (table.primaryKey.contains(column.name))
            part += QStringLiteral(" NOT NULL");
        parts << part;
    }
    if (!table.primaryKey.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(columnList(table.primaryKey));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, parts.join(QStringLiteral(", ")));
}

QString createIndex(const TableDef& table, const QStringList& columns, bool unique)
{
    // PostgreSQL keeps 63 characters of a name (and says so); every engine gets the same name.
    constexpr int kLongestName = 63;
    const QString name = ((unique ? QStringLiteral("ux_") : QStringLiteral("ix_")) + table.name.toLower() + u'_' +
                          columns.join(u'_').toLower())
                             .left(kLongestName);
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), name, table.name, columnList(columns));
}

} // namespace

QList<TableDef> schemaTables(const SqlDialect& dialect)
{
    return masterTables() + productionTables() + stockTables(dialect) + qualityTables() + orderTables();
}

int textColumnLength(const QString& table, const QString& column)
{
    // Only the lot table's name differs between dialects, and it has no typed text.
    static const QList<TableDef> tables = schemaTables(SqliteDialect());
    for (const TableDef& t : tables) {
        if (t.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const ColumnDef& c : t.columns) {
            if (c.kind == ColumnKind::Text && c.name.compare(column, Qt::CaseInsensitive) == 0)
                return c.length;
        }
    }
    return 0;
}

QStringList createSchemaStatements(const SqlDialect& dialect)
{
    QStringList statements;
    for (const TableDef& table : schemaTables(dialect)) {
        // A name starting with "#" is a SQL Server temporary table: it lives with the session of
        // the system that fills it, so it cannot be created here.
        if (table.name.startsWith(u'#'))
            continue;
        statements << createTable(table, dialect);
        for (const QStringList& key : table.uniqueKeys)
            statements << createIndex(table, key, true);
        for (const QStringList& index : table.indexes)
            statements << createIndex(table, index, false);
    }
    return statements;
}

bool createSchema(Database& db)
{
    StatementList statements;
    for (const QString& sql : createSchemaStatements(db.dialect()))
        statements.append({sql, {}});
    return db.ExecSqlList(statements, QStringLiteral("데이터베이스 생성"));
}

namespace {

QString insertInto(const QString& table, const QStringList& columns)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", ")));
}

QString valuesRow(qsizetype columns)
{
    return u'(' + valueMarks(columns) + u')';
}

} // namespace

Statement insertStatement(const QString& table, const QStringList& columns, const QVariantList& values)
{
    return {insertInto(table, columns) + valuesRow(columns.size()), values};
}

StatementList insertRowsStatements(const SqlDialect& dialect, const QString& table, const QStringList& columns,
                                   const QList<QVariantList>& rows)
{
    const qsizetype perStatement = dialect.rowsPerInsert(int(columns.size()));
    const QString row = valuesRow(columns.size());
    StatementList statements;
    for (qsizetype first = 0; first < rows.size(); first += perStatement) {
        const qsizetype count = std::min(perStatement, rows.size() - first);
        Statement insert{insertInto(table, columns) + QStringList(count, row).join(QStringLiteral(", ")), {}};
        for (qsizetype r = first; r < first + count; ++r)
            insert.values += rows[r];
        statements << insert;
    }
    return statements;
}
