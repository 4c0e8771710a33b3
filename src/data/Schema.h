/*
 * Holds the names of tables and columns as shared string constants, together with code values that
 * are stored in or compared with some of those columns. A builder writes the namespace and the
 * member, so a misspelt member stops the build instead of a statement at run time. The strings are
 * bare names, so a statement that joins tables with a common column has to add the table or alias
 * itself. Numbered columns are put together by small functions, and one table's name is asked from
 * the SQL dialect. Many member names recur between namespaces, so they are best written qualified.
 */
#pragma once

#include <QString>

// A forward declaration is enough because the dialect is only passed by reference here; files that
// include this header do not depend on the dialect's own header.
class SqlDialect;

// Names of the plant database's tables and columns for the statement builders, one namespace per
// table. The engines match names without regard to case, so the spelling here is only the usual one.
namespace schema {

// ---- Master data -------------------------------------------------------------------------------

namespace B_EMPLOYEE {
// Being inline, each constant is one object for the whole program although many files include this
// header. The constants are set up at program start, before any ordinary static object defined
// below the include in the same file, so such an object may use them.
inline const QString table = QStringLiteral("B_EMPLOYEE");
inline const QString idx = QStringLiteral("idx");
inline const QString employee_no = QStringLiteral("employee_no");
inline const QString employee_name = QStringLiteral("employee_name");
inline const QString pwd = QStringLiteral("pwd");
inline const QString emp_power = QStringLiteral("emp_power");
} // namespace B_EMPLOYEE

namespace B_EQUIPMENT {
inline const QString table = QStringLiteral("B_EQUIPMENT");
// Other tables spell this name differently: Equipment_Code in P_SANGSAN_MASTER, EquipMent_Code in
// P_BADQTY and P_BIGADONG. The engines do not mind, but C++ identifiers depend on case, so take
// the member from the namespace of the table in the statement.
inline const QString equipment_code = QStringLiteral("equipment_code");
inline const QString equipment_name = QStringLiteral("equipment_name");
inline const QString ipaddress = QStringLiteral("ipaddress");
inline const QString img_ip = QStringLiteral("img_ip");
inline const QString Monitor = QStringLiteral("Monitor");
} // namespace B_EQUIPMENT

namespace B_EQUIPMENT_TIME {
inline const QString table = QStringLiteral("B_EQUIPMENT_TIME");
inline const QString equipment_code = QStringLiteral("equipment_code");
inline const QString process_code = QStringLiteral("process_code");
inline const QString product_code = QStringLiteral("product_code");
} // namespace B_EQUIPMENT_TIME

namespace B_PROCESS {
inline const QString table = QStringLiteral("B_PROCESS");
inline const QString process_code = QStringLiteral("process_code");
inline const QString process_name = QStringLiteral("process_name");
} // namespace B_PROCESS

namespace B_PRODUCT_MASTER {
inline const QString table = QStringLiteral("B_PRODUCT_MASTER");
inline const QString product_code = QStringLiteral("product_code");
inline const QString pumbun = QStringLiteral("pumbun");
inline const QString eono = QStringLiteral("eono");
inline const QString product_name = QStringLiteral("product_name");
inline const QString standard = QStringLiteral("standard");
inline const QString car_code = QStringLiteral("car_code");
inline const QString type = QStringLiteral("type");
inline const QString product_type_code = QStringLiteral("product_type_code");
inline const QString unit_code = QStringLiteral("unit_code");
inline const QString palette_ea = QStringLiteral("palette_ea");
inline const QString culha_pumbun = QStringLiteral("culha_pumbun");
inline const QString abc = QStringLiteral("abc");
// 1 for a product in use; the lot selection lists only those.
inline const QString use_yn = QStringLiteral("use_yn");
} // namespace B_PRODUCT_MASTER

namespace B_CAR {
inline const QString table = QStringLiteral("B_CAR");
inline const QString car_code = QStringLiteral("car_code");
// Among the columns named here B_PRODUCT_MASTER has only car_code, so showing this name beside a
// product takes a join on the code.
inline const QString car_name = QStringLiteral("car_name");
} // namespace B_CAR

namespace B_PRODUCT_TYPE {
inline const QString table = QStringLiteral("B_PRODUCT_TYPE");
inline const QString product_type_code = QStringLiteral("product_type_code");
} // namespace B_PRODUCT_TYPE

namespace B_ABC {
inline const QString table = QStringLiteral("B_ABC");
inline const QString abc = QStringLiteral("abc");
} // namespace B_ABC

namespace B_PALETTE {
inline const QString table = QStringLiteral("B_PALETTE");
inline const QString palette_code = QStringLiteral("palette_code");
} // namespace B_PALETTE

namespace B_CUSTOMER {
inline const QString table = QStringLiteral("B_CUSTOMER");
inline const QString customer_code = QStringLiteral("customer_code");
inline const QString customer_name = QStringLiteral("customer_name");
} // namespace B_CUSTOMER

// The components of a product are the rows whose high_bom_code is the bom_code of its own row.
namespace B_BOM {
inline const QString table = QStringLiteral("B_BOM");
inline const QString bom_code = QStringLiteral("bom_code");
// For example, if a product's own row has bom_code 10, its components are the rows with 10 in this
// column. The search therefore takes two steps: from product_code to the row's bom_code, then from
// there to the rows below. A component that has components itself repeats the second step with its
// own bom_code.
inline const QString high_bom_code = QStringLiteral("high_bom_code");
inline const QString product_code = QStringLiteral("product_code");
inline const QString usage = QStringLiteral("usage");
} // namespace B_BOM

namespace B_PROCESSBAD {
inline const QString table = QStringLiteral("B_PROCESSBAD");
inline const QString processbad_code = QStringLiteral("processbad_code");
inline const QString processbad_name = QStringLiteral("processbad_name");
} // namespace B_PROCESSBAD

// Which defect codes a process allows.
namespace B_PROCESSBAD1 {
// A row pairs one defect code with one process, so a defect allowed in three processes takes three
// rows. The defect's name is in B_PROCESSBAD, reached by processbad_code. Both namespaces have
// that member, so mixing them up still compiles.
inline const QString table = QStringLiteral("B_PROCESSBAD1");
inline const QString processbad_code = QStringLiteral("processbad_code");
inline const QString process_code = QStringLiteral("process_code");
} // namespace B_PROCESSBAD1

namespace B_BIGADONG {
inline const QString table = QStringLiteral("B_BIGADONG");
inline const QString bigadong_code = QStringLiteral("bigadong_code");
inline const QString bigadong_name = QStringLiteral("bigadong_name");
} // namespace B_BIGADONG

namespace B_METALLIC {
inline const QString table = QStringLiteral("B_METALLIC");
inline const QString mold_no = QStringLiteral("mold_no");
inline const QString product_code = QStringLiteral("product_code");
inline const QString metallic_type_code = QStringLiteral("metallic_type_code");
} // namespace B_METALLIC

namespace B_METALLIC_TYPE {
inline const QString table = QStringLiteral("B_METALLIC_TYPE");
inline const QString metallic_type_code = QStringLiteral("metallic_type_code");
// This belongs to the type and not to the single mold_no: from B_METALLIC it is reached through
// metallic_type_code.
inline const QString Test_Su = QStringLiteral("Test_Su");
} // namespace B_METALLIC_TYPE

namespace B_METALLIC_REPAIR {
inline const QString table = QStringLiteral("B_METALLIC_REPAIR");
inline const QString mold_no = QStringLiteral("mold_no");
inline const QString product_code = QStringLiteral("product_code");
inline const QString repair_date = QStringLiteral("repair_date");
} // namespace B_METALLIC_REPAIR

namespace B_TESTLIST {
inline const QString table = QStringLiteral("B_TESTLIST");
inline const QString testlist_code = QStringLiteral("testlist_code");
inline const QString testlist_name = QStringLiteral("testlist_name");
inline const QString testlist_type_code = QStringLiteral("testlist_type_code");
} // namespace B_TESTLIST

namespace B_TESTLIST_TYPE {
inline const QString table = QStringLiteral("B_TESTLIST_TYPE");
inline const QString testlist_type_code = QStringLiteral("testlist_type_code");
inline const QString testlist_type_name = QStringLiteral("testlist_type_name");
} // namespace B_TESTLIST_TYPE

namespace S_PRODUCTIONPLAN_TOTAL {
inline const QString table = QStringLiteral("S_PRODUCTIONPLAN_TOTAL");
inline const QString product_code = QStringLiteral("product_code");
// A row holds a month's daily quantities side by side. A date is therefore split: its month
// selects the row by this column and its day selects the column through dayColumn. A column name
// cannot be bound as a value, so the result of dayColumn goes into the statement text itself.
inline const QString productionplan_month = QStringLiteral("productionplan_month");
inline constexpr int firstDay = 1;
// The limit of the longest month. dayColumn does not know the month, so 31 gives "day_31" even for
// a month of 30 days. For 0 or 32 it gives an empty name, which must not reach a statement.
inline constexpr int lastDay = 31;
// The planned quantity of one day of the month: "day_" and the day without a leading zero;
// empty for a day outside 1 to 31.
QString dayColumn(int day);
} // namespace S_PRODUCTIONPLAN_TOTAL

namespace M_MATERIAL_IPHA {
inline const QString table = QStringLiteral("M_MATERIAL_IPHA");
inline const QString product_code = QStringLiteral("product_code");
inline const QString lot_no = QStringLiteral("lot_no");
} // namespace M_MATERIAL_IPHA

// ---- Work orders and production records --------------------------------------------------------

namespace B_JAKUPJISI_MASTER {
inline const QString table = QStringLiteral("B_JAKUPJISI_MASTER");
inline const QString prod_no = QStringLiteral("prod_no");
inline const QString seq = QStringLiteral("seq");
inline const QString process_code = QStringLiteral("process_code");
inline const QString equipment_code = QStringLiteral("equipment_code");
inline const QString product_code = QStringLiteral("product_code");
// A separate column from product_code, with a name only one letter longer. Either one compiles in
// any statement on this table, so check which product is meant.
inline const QString cproduct_code = QStringLiteral("cproduct_code");
inline const QString pumbun = QStringLiteral("pumbun");
inline const QString jisi_date = QStringLiteral("jisi_date");
inline const QString jisi_time = QStringLiteral("jisi_time");
inline const QString palette_code = QStringLiteral("palette_code");
inline const QString Plan_Qty = QStringLiteral("Plan_Qty");
inline const QString order_qty = QStringLiteral("order_qty");
inline const QString qty = QStringLiteral("qty");
inline const QString bad_qty = QStringLiteral("bad_qty");
// In spite of its ending this takes three values, "1", "2" and "3", listed under code below. A
// condition for orders not yet finished has to cover both "1" and "2".
inline const QString end_yn = QStringLiteral("end_yn");
// Since null counts as day, a day filter that only compares with code::shiftDay loses the null
// rows: in SQL a comparison with null is never true. The filter has to admit null as well.
inline const QString juya_gubun = QStringLiteral("juya_gubun");
inline const QString employee_Su = QStringLiteral("employee_Su");
inline const QString employee = QStringLiteral("employee");
inline const QString employee_No = QStringLiteral("employee_No");
inline const QString Bom_Code = QStringLiteral("Bom_Code");
inline const QString sunbun = QStringLiteral("sunbun");
inline const QString Real_Jakup = QStringLiteral("Real_Jakup");
inline const QString last_date = QStringLiteral("last_date");
inline const QString last_time = QStringLiteral("last_time");
inline const QString user_id = QStringLiteral("user_id");
} // namespace B_JAKUPJISI_MASTER

// One row per started job; Op_Seq_sub is the job's key everywhere.
namespace P_SANGSAN_MASTER {
inline const QString table = QStringLiteral("P_SANGSAN_MASTER");
inline const QString idx = QStringLiteral("idx");
inline const QString Prod_no = QStringLiteral("Prod_no");
inline const QString Seq = QStringLiteral("Seq");
inline const QString Op_Seq = QStringLiteral("Op_Seq");
// Use this and not Op_Seq to follow a job into other tables. It is spelt Op_seq_sub in P_BADQTY
// and P_BIGADONG, and op_seq_sub in TEMP_REAL_LOT, Q_MOLDTEST_RESULT and S_DATAREPORT1.
inline const QString Op_Seq_sub = QStringLiteral("Op_Seq_sub");
inline const QString Process_Code = QStringLiteral("Process_Code");
inline const QString Equipment_Code = QStringLiteral("Equipment_Code");
inline const QString Product_Code = QStringLiteral("Product_Code");
inline const QString JisiQty = QStringLiteral("JisiQty");
inline const QString Qty = QStringLiteral("Qty");
inline const QString Bad_Qty = QStringLiteral("Bad_Qty");
inline const QString Sdate = QStringLiteral("Sdate");
// Date and time stand in separate columns, so rows have to be ordered by the pair. By time alone,
// 00:10 would sort before 23:50 of the evening before.
inline const QString Stime = QStringLiteral("Stime");
inline const QString Edate = QStringLiteral("Edate");
inline const QString Etime = QStringLiteral("Etime");
// Also the name of an SQL aggregate function. It reads as a column as long as no parenthesis
// follows it directly in the statement text.
inline const QString Min = QStringLiteral("Min");
inline const QString JISI_DATE = QStringLiteral("JISI_DATE");
inline const QString jakup_Date = QStringLiteral("jakup_Date");
inline const QString employee_Su = QStringLiteral("employee_Su");
inline const QString employee_No = QStringLiteral("employee_No");
inline const QString lot_no = QStringLiteral("lot_no");
inline const QString Last_date = QStringLiteral("Last_date");
inline const QString Last_time = QStringLiteral("Last_time");
inline const QString User_id = QStringLiteral("User_id");
} // namespace P_SANGSAN_MASTER

namespace P_BADQTY {
inline const QString table = QStringLiteral("P_BADQTY");
inline const QString idx = QStringLiteral("idx");
inline const QString Prod_No = QStringLiteral("Prod_No");
inline const QString Seq = QStringLiteral("Seq");
inline const QString Op_seq = QStringLiteral("Op_seq");
inline const QString Op_seq_sub = QStringLiteral("Op_seq_sub");
inline const QString ProcessBad_code = QStringLiteral("ProcessBad_code");
inline const QString Bad_Qty = QStringLiteral("Bad_Qty");
inline const QString Process_Code = QStringLiteral("Process_Code");
inline const QString EquipMent_Code = QStringLiteral("EquipMent_Code");
inline const QString Bigo = QStringLiteral("Bigo");
inline const QString Product_code = QStringLiteral("Product_code");
inline const QString Employee_no = QStringLiteral("Employee_no");
inline const QString Last_Date = QStringLiteral("Last_Date");
inline const QString Last_Time = QStringLiteral("Last_Time");
inline const QString User_Id = QStringLiteral("User_Id");
} // namespace P_BADQTY

// A row with an empty Etime is a downtime in progress.
namespace P_BIGADONG {
inline const QString table = QStringLiteral("P_BIGADONG");
inline const QString idx = QStringLiteral("idx");
inline const QString Prod_No = QStringLiteral("Prod_No");
inline const QString Seq = QStringLiteral("Seq");
inline const QString Op_seq = QStringLiteral("Op_seq");
inline const QString Op_seq_sub = QStringLiteral("Op_seq_sub");
inline const QString EquipMent_Code = QStringLiteral("EquipMent_Code");
inline const QString Bigadong_Code = QStringLiteral("Bigadong_Code");
inline const QString Biga_Date = QStringLiteral("Biga_Date");
inline const QString Sdate = QStringLiteral("Sdate");
inline const QString Stime = QStringLiteral("Stime");
inline const QString Edate = QStringLiteral("Edate");
// This column decides whether a downtime is still open. In SQL a null and an empty text are
// different on many engines, and comparing null with '' is not true, so a condition for open rows
// has to fit the form in which the column is left empty.
inline const QString Etime = QStringLiteral("Etime");
inline const QString Min = QStringLiteral("Min");
inline const QString Employee_su = QStringLiteral("Employee_su");
inline const QString Bigo = QStringLiteral("Bigo");
inline const QString Last_Date = QStringLiteral("Last_Date");
inline const QString Last_Time = QStringLiteral("Last_Time");
inline const QString User_Id = QStringLiteral("User_Id");
} // namespace P_BIGADONG

// Live machine state: updated, never inserted, by the terminal.
namespace REAL_TIME {
inline const QString table = QStringLiteral("REAL_TIME");
// Because the terminal never inserts here, an update for a machine that has no row succeeds and
// changes nothing. Only the number of affected rows tells the two cases apart.
inline const QString equipment_code = QStringLiteral("equipment_code");
// Holds the words "TRUE" and "FALSE" as text. Bind code::downtimeRunning or
// code::downtimeNotRunning, not a bool, which would reach the driver as another type.
inline const QString bigadong = QStringLiteral("bigadong");
inline const QString work_time = QStringLiteral("work_time");
} // namespace REAL_TIME

namespace B_METALLIC_COUNT {
inline const QString table = QStringLiteral("B_METALLIC_COUNT");
inline const QString Op_Seq_sub = QStringLiteral("Op_Seq_sub");
inline const QString mold_no = QStringLiteral("mold_no");
inline const QString Product_Code = QStringLiteral("Product_Code");
inline const QString Qty = QStringLiteral("Qty");
inline const QString jakup_Date = QStringLiteral("jakup_Date");
inline const QString Last_date = QStringLiteral("Last_date");
inline const QString Last_time = QStringLiteral("Last_time");
inline const QString User_id = QStringLiteral("User_id");
} // namespace B_METALLIC_COUNT

// ---- Stock and lots ----------------------------------------------------------------------------

// The stock ledger of materials and work in process; P_PRODUCT_STORE (finished products) has the
// same columns. A lot's stock is the sum of IPGO_SU less the sum of CULGO_SU of its rows.
namespace S_PRODUCT_STORE {
inline const QString table = QStringLiteral("S_PRODUCT_STORE");
inline const QString idx = QStringLiteral("idx");
inline const QString IPGO_NO = QStringLiteral("IPGO_NO");
inline const QString IPGO_NO_SUB = QStringLiteral("IPGO_NO_SUB");
inline const QString CULGO_NO = QStringLiteral("CULGO_NO");
inline const QString CULGO_NO_SUB = QStringLiteral("CULGO_NO_SUB");
inline const QString PRODUCT_CODE = QStringLiteral("PRODUCT_CODE");
// For example, a lot with one row of 100 here and two rows of 30 and 20 in CULGO_SU has a stock of
// 100 - 50 = 50. SUM skips nulls but is itself null when it finds no value at all, and that would
// make the whole difference null, so each sum needs a fallback to 0.
inline const QString IPGO_SU = QStringLiteral("IPGO_SU");
inline const QString CULGO_SU = QStringLiteral("CULGO_SU");
inline const QString CULGO_TYPE = QStringLiteral("CULGO_TYPE");
inline const QString lot_no = QStringLiteral("lot_no");
// The stock rule given above does not read this column; it works from the two sums alone.
inline const QString JEGO_SU = QStringLiteral("JEGO_SU");
inline const QString REG_DATE = QStringLiteral("REG_DATE");
inline const QString last_date = QStringLiteral("last_date");
inline const QString last_time = QStringLiteral("last_time");
inline const QString user_id = QStringLiteral("user_id");
} // namespace S_PRODUCT_STORE

namespace P_PRODUCT_STORE {
using namespace S_PRODUCT_STORE;
// This declaration hides the `table` that the using-directive brings in: a qualified lookup takes
// a name declared in the namespace itself before it looks into the nominated one.
// P_PRODUCT_STORE::table is therefore this string, while P_PRODUCT_STORE::lot_no is found in
// S_PRODUCT_STORE. Without this line the name would silently resolve to the other ledger. A column
// added to S_PRODUCT_STORE appears here too.
inline const QString table = QStringLiteral("P_PRODUCT_STORE");
} // namespace P_PRODUCT_STORE

namespace P_PRODUCT_IPGO {
inline const QString table = QStringLiteral("P_PRODUCT_IPGO");
inline const QString ipgo_no = QStringLiteral("ipgo_no");
inline const QString ipgo_no_sub = QStringLiteral("ipgo_no_sub");
inline const QString ipgo_date = QStringLiteral("ipgo_date");
inline const QString product_code = QStringLiteral("product_code");
inline const QString lot_no = QStringLiteral("lot_no");
inline const QString operation_no_sub = QStringLiteral("operation_no_sub");
inline const QString ipgo_su = QStringLiteral("ipgo_su");
inline const QString palette_su = QStringLiteral("palette_su");
inline const QString ipgo_price = QStringLiteral("ipgo_price");
inline const QString ipgo_price_sum = QStringLiteral("ipgo_price_sum");
inline const QString bigo = QStringLiteral("bigo");
inline const QString employee_no = QStringLiteral("employee_no");
inline const QString last_date = QStringLiteral("last_date");
inline const QString last_time = QStringLiteral("last_time");
inline const QString user_id = QStringLiteral("user_id");
} // namespace P_PRODUCT_IPGO

namespace S_LOT_HISTORY {
inline const QString table = QStringLiteral("S_LOT_HISTORY");
inline const QString ipgo_no_sub = QStringLiteral("ipgo_no_sub");
inline const QString ipgo_product_code = QStringLiteral("ipgo_product_code");
inline const QString culgo_no_sub = QStringLiteral("culgo_no_sub");
inline const QString culgo_product_code = QStringLiteral("culgo_product_code");
// This lot column has no prefix while culgo_lot_no has one. A row carries both, so a search for a
// lot has to choose the side it means.
inline const QString lot_no = QStringLiteral("lot_no");
inline const QString culgo_lot_no = QStringLiteral("culgo_lot_no");
inline const QString process_code = QStringLiteral("process_code");
inline const QString equipment_code = QStringLiteral("equipment_code");
inline const QString reg_date = QStringLiteral("reg_date");
} // namespace S_LOT_HISTORY

namespace PANLE_S_LOT_HISTORY {
inline const QString table = QStringLiteral("PANLE_S_LOT_HISTORY");
inline const QString H_product_code = QStringLiteral("H_product_code");
inline const QString S_product_code = QStringLiteral("S_product_code");
inline const QString lot_no = QStringLiteral("lot_no");
} // namespace PANLE_S_LOT_HISTORY

// Lot stock of running jobs, filled by another system. Its name depends on the engine.
namespace TEMP_REAL_LOT {
// A function where the other tables have a constant, so that a caller must pass the dialect it
// builds the statement for. The result should not be kept for use with another engine.
QString table(const SqlDialect& dialect);
inline const QString op_seq_sub = QStringLiteral("op_seq_sub");
inline const QString product_code = QStringLiteral("product_code");
inline const QString lot_no = QStringLiteral("lot_no");
inline const QString lot_su = QStringLiteral("lot_su");
} // namespace TEMP_REAL_LOT

// ---- Quality -----------------------------------------------------------------------------------

namespace Q_CHOJUNGJONGTEST_STD {
inline const QString table = QStringLiteral("Q_CHOJUNGJONGTEST_STD");
inline const QString process_test_num = QStringLiteral("process_test_num");
inline const QString product_code = QStringLiteral("product_code");
inline const QString reg_yn = QStringLiteral("reg_yn");
inline const QString path = QStringLiteral("path");
} // namespace Q_CHOJUNGJONGTEST_STD

namespace Q_CHOJUNGJONGTEST_STD_SUB {
inline const QString table = QStringLiteral("Q_CHOJUNGJONGTEST_STD_SUB");
inline const QString process_test_num = QStringLiteral("process_test_num");
// process_test_num leads to the standard, and this number to one item within it.
// Q_CHOJUNGJONGTEST_RESULT_SUB names both columns too, so a result row can be matched with the
// spec_min and spec_max of its item.
inline const QString process_test_num_sub = QStringLiteral("process_test_num_sub");
inline const QString testlist_code = QStringLiteral("testlist_code");
inline const QString spec_std = QStringLiteral("spec_std");
inline const QString spec_min = QStringLiteral("spec_min");
inline const QString spec_max = QStringLiteral("spec_max");
inline const QString spec_unit = QStringLiteral("spec_unit");
inline const QString process_test_gu = QStringLiteral("process_test_gu");
inline const QString process_siryo_su = QStringLiteral("process_siryo_su");
inline const QString sortby = QStringLiteral("sortby");
} // namespace Q_CHOJUNGJONGTEST_STD_SUB

namespace Q_CHOJUNGJONGTEST_RESULT {
inline const QString table = QStringLiteral("Q_CHOJUNGJONGTEST_RESULT");
inline const QString prod_no = QStringLiteral("prod_no");
inline const QString lot_no = QStringLiteral("lot_no");
inline const QString bigo = QStringLiteral("bigo");
inline const QString seq = QStringLiteral("seq");
inline const QString product_code = QStringLiteral("product_code");
inline const QString process_test_num = QStringLiteral("process_test_num");
inline const QString process_test_check = QStringLiteral("process_test_check");
// Separate from process_test_check: that column tells whether the inspection is complete, this one
// whether it passed. Both use "1" and "0", so mixing up the columns or their constants gives a
// statement that runs and a wrong answer.
inline const QString process_test_result = QStringLiteral("process_test_result");
inline const QString process_test_select = QStringLiteral("process_test_select");
inline const QString process_test_su = QStringLiteral("process_test_su");
inline const QString process_tester_id = QStringLiteral("process_tester_id");
inline const QString process_test_date = QStringLiteral("process_test_date");
inline const QString process_pass_su = QStringLiteral("process_pass_su");
inline const QString process_bad_su = QStringLiteral("process_bad_su");
inline const QString process_num = QStringLiteral("process_num");
// Here the shift constants are the integers 1 and 0, whereas B_JAKUPJISI_MASTER.juya_gubun has
// them as the texts "1" and "0". A shift taken from an order has to be converted, with null
// becoming day.
inline const QString process_juya = QStringLiteral("process_juya");
inline const QString last_date = QStringLiteral("last_date");
inline const QString last_time = QStringLiteral("last_time");
inline const QString user_id = QStringLiteral("user_id");
} // namespace Q_CHOJUNGJONGTEST_RESULT

namespace Q_CHOJUNGJONGTEST_RESULT_SUB {
inline const QString table = QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB");
inline const QString seq = QStringLiteral("seq");
inline const QString process_test_num = QStringLiteral("process_test_num");
inline const QString process_test_num_sub = QStringLiteral("process_test_num_sub");
inline const QString process_test_date = QStringLiteral("process_test_date");
inline const QString product_code = QStringLiteral("product_code");
inline const QString process_num = QStringLiteral("process_num");
inline constexpr int firstSample = 1;
// The samples are fixed columns of one row, so a loop over them runs from firstSample to this
// value inclusive. Raising it makes sampleColumn return "x10", which works only when the table has
// that column.
inline constexpr int lastSample = 9;
// Measured sample n (1 to 9): "x1" to "x9"; empty outside that range.
QString sampleColumn(int n);
inline const QString process_check = QStringLiteral("process_check");
// Takes the Korean words code::itemPassed and code::itemFailed, not the "1" and "0" that the
// result of the whole inspection uses.
inline const QString process_test_result_sub = QStringLiteral("process_test_result_sub");
inline const QString process_juya = QStringLiteral("process_juya");
inline const QString contents_sub = QStringLiteral("contents_sub");
// Shares its name with the C library function time. A using-directive for this namespace would
// make a plain call of that function ambiguous, one more reason to write the members qualified.
inline const QString time = QStringLiteral("time");
inline const QString last_date = QStringLiteral("last_date");
inline const QString last_time = QStringLiteral("last_time");
inline const QString user_id = QStringLiteral("user_id");
} // namespace Q_CHOJUNGJONGTEST_RESULT_SUB

// Moulding conditions of a job. Numbered groups: cylinder1..5, sacul1..5, speed1..5, mm1..5 and,
// per shift ("ju" day, "ya" night), cv_ju1..3, shot_ju1..3, gadong_ju1..3 and the same with "ya".
namespace Q_MOLDTEST_RESULT {
inline const QString table = QStringLiteral("Q_MOLDTEST_RESULT");
inline const QString op_seq_sub = QStringLiteral("op_seq_sub");
inline const QString product_code = QStringLiteral("product_code");
inline const QString test_date = QStringLiteral("test_date");
// This and the next three are only the stems of column names. They become columns through
// numbered() with 1 to settingCount, which makes 4 x 5 = 20 columns.
inline const QString cylinder = QStringLiteral("cylinder");
inline const QString sacul = QStringLiteral("sacul");
inline const QString speed = QStringLiteral("speed");
inline const QString mm = QStringLiteral("mm");
inline constexpr int settingCount = 5;
// The six names from here to time_h_ya are complete columns, one for each shift, and take no
// number.
inline const QString time_s_ju = QStringLiteral("time_s_ju");
inline const QString time_s_ya = QStringLiteral("time_s_ya");
inline const QString time_n_ju = QStringLiteral("time_n_ju");
inline const QString time_n_ya = QStringLiteral("time_n_ya");
inline const QString time_h_ju = QStringLiteral("time_h_ju");
inline const QString time_h_ya = QStringLiteral("time_h_ya");
inline const QString cv_ju = QStringLiteral("cv_ju");
inline const QString shot_ju = QStringLiteral("shot_ju");
inline const QString gadong_ju = QStringLiteral("gadong_ju");
inline const QString cv_ya = QStringLiteral("cv_ya");
inline const QString shot_ya = QStringLiteral("shot_ya");
inline const QString gadong_ya = QStringLiteral("gadong_ya");
// Goes with the six stems from cv_ju to gadong_ya, giving 6 x 3 = 18 columns. numbered() does not
// check its argument: numbered(cv_ju, 4) gives "cv_ju4", which lies outside the group.
inline constexpr int readingCount = 3;
// A numbered column of a group: numbered(cylinder, 2) is "cylinder2".
QString numbered(const QString& group, int n);
} // namespace Q_MOLDTEST_RESULT

// ---- Orders, labels and printing ---------------------------------------------------------------

namespace P_PRODUCT_SUJU {
inline const QString table = QStringLiteral("P_PRODUCT_SUJU");
inline const QString Order_no = QStringLiteral("Order_no");
inline const QString No = QStringLiteral("No");
inline const QString customer_code = QStringLiteral("customer_code");
inline const QString Order_Date = QStringLiteral("Order_Date");
inline const QString Demand_date = QStringLiteral("Demand_date");
inline const QString product_code = QStringLiteral("product_code");
inline const QString Demand_su = QStringLiteral("Demand_su");
inline const QString Nabpum_su = QStringLiteral("Nabpum_su");
inline const QString bigo = QStringLiteral("bigo");
// No last_time is named for this table, unlike the other tables here that have last_date and
// user_id, so a routine that stamps all three does not fit it.
inline const QString last_date = QStringLiteral("last_date");
inline const QString user_id = QStringLiteral("user_id");
// As any value but 0 means finished, test for finished with "not equal to salesOrderOpen". A test
// for equality with salesOrderFinished would leave a row holding 2 out of both the open and the
// finished orders.
inline const QString fin = QStringLiteral("fin");
} // namespace P_PRODUCT_SUJU

// Staging rows of the printed process tag; the "2" columns are the second copy on the page.
namespace S_DATAREPORT1 {
inline const QString table = QStringLiteral("S_DATAREPORT1");
inline const QString idx = QStringLiteral("idx");
inline const QString Process_name = QStringLiteral("Process_name");
inline const QString Car_Name = QStringLiteral("Car_Name");
// The 3 does not mark a further copy of the tag. Apart from idx this is the one column of the
// first copy that has no partner ending in 2.
inline const QString Car_Name3 = QStringLiteral("Car_Name3");
inline const QString Qty = QStringLiteral("Qty");
inline const QString Palette_ea = QStringLiteral("Palette_ea");
inline const QString Jakup_Date = QStringLiteral("Jakup_Date");
inline const QString Product_code = QStringLiteral("Product_code");
inline const QString Pumbun = QStringLiteral("Pumbun");
inline const QString Product_name = QStringLiteral("Product_name");
inline const QString Lot_no = QStringLiteral("Lot_no");
inline const QString BarCode = QStringLiteral("BarCode");
inline const QString employee_name = QStringLiteral("employee_name");
inline const QString Bigo = QStringLiteral("Bigo");
inline const QString op_seq_sub = QStringLiteral("op_seq_sub");
// From here on the names repeat those of the first copy in the same order. A field added to the
// tag needs a column in both halves, or the second copy on the page goes without it.
inline const QString Process_name2 = QStringLiteral("Process_name2");
inline const QString Car_Name2 = QStringLiteral("Car_Name2");
inline const QString Qty2 = QStringLiteral("Qty2");
inline const QString Palette_ea2 = QStringLiteral("Palette_ea2");
inline const QString Jakup_Date2 = QStringLiteral("Jakup_Date2");
inline const QString Product_code2 = QStringLiteral("Product_code2");
inline const QString Pumbun2 = QStringLiteral("Pumbun2");
inline const QString Product_name2 = QStringLiteral("Product_name2");
inline const QString Lot_no2 = QStringLiteral("Lot_no2");
inline const QString BarCode2 = QStringLiteral("BarCode2");
inline const QString employee_name2 = QStringLiteral("employee_name2");
inline const QString Bigo2 = QStringLiteral("Bigo2");
inline const QString op_seq_sub2 = QStringLiteral("op_seq_sub2");
} // namespace S_DATAREPORT1

// ---- Code values -------------------------------------------------------------------------------

namespace code {
// B_JAKUPJISI_MASTER.end_yn
inline const QString orderNotStarted = QStringLiteral("1");
inline const QString orderRunning = QStringLiteral("2");
inline const QString orderFinished = QStringLiteral("3");
// B_JAKUPJISI_MASTER.juya_gubun (null counts as day)
inline const QString shiftDay = QStringLiteral("1");
inline const QString shiftNight = QStringLiteral("0");
// B_JAKUPJISI_MASTER.Real_Jakup: the order whose product the image board shows
inline const QString realJakupShown = QStringLiteral("1");
// B_EQUIPMENT.Monitor: a machine whose running product the image board shows
inline const QString monitorShown = QStringLiteral("2");
// REAL_TIME.bigadong
inline const QString downtimeRunning = QStringLiteral("TRUE");
// The engines may ignore case when they compare texts, but QString's == does not: a "False" read
// from the table would not equal this constant in C++.
inline const QString downtimeNotRunning = QStringLiteral("FALSE");
// Q_CHOJUNGJONGTEST_STD.reg_yn
inline const QString standardRegistered = QStringLiteral("1");
// Q_CHOJUNGJONGTEST_RESULT.process_test_check and process_test_result
inline const QString inspectionComplete = QStringLiteral("1");
inline const QString inspectionIncomplete = QStringLiteral("0");
inline const QString inspectionPassed = QStringLiteral("1");
inline const QString inspectionFailed = QStringLiteral("0");
// Q_CHOJUNGJONGTEST_RESULT(_SUB).process_juya
inline constexpr int inspectionShiftDay = 1;
inline constexpr int inspectionShiftNight = 0;
// Q_CHOJUNGJONGTEST_RESULT_SUB.process_test_result_sub
inline const QString itemPassed = QStringLiteral("합격");
// This word contains the whole of itemPassed, so a LIKE or contains() search for the passed text
// finds the failed items as well. Compare the complete value.
inline const QString itemFailed = QStringLiteral("불합격");
// P_PRODUCT_SUJU.fin: 0 open, anything else finished
inline constexpr int salesOrderOpen = 0;
inline constexpr int salesOrderFinished = 1;
// B_PRODUCT_MASTER.use_yn
inline constexpr int productInUse = 1;
// S_PRODUCT_STORE / P_PRODUCT_STORE.CULGO_TYPE
inline const QString moveWipAdded = QStringLiteral("재공품추가");
// These texts are stored in the ledger rows as they stand. Changing the wording here would
// separate new rows from those already written, and conditions on the type would miss the old
// ones.
inline const QString moveWipUsed = QStringLiteral("재공품소모");
inline const QString moveProductPutIn = QStringLiteral("제품투입");
inline const QString moveProductReceived = QStringLiteral("제품입고");
// Lots whose number contains this are used before all others.
inline const QString leadingStockLotMarker = QStringLiteral("선진행재고");
} // namespace code

} // namespace schema
