/*
 * Creates a SQLite database holding a small demo plant, built from the constant tables of the demo
 * data. createDemoDatabase makes the file, connects, creates the schema and calls seedDemoPlant,
 * which draws the pictures and then runs the inserts that Seed has collected. Rows in different
 * tables refer to each other through numbers and lots that are computed again wherever they are
 * needed, so each numbering rule must stay in its one helper. Dates are day offsets from a single
 * "today". When a step after the creation of the file fails, the database file is removed again.
 */
#include "data/DemoPlant.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/DemoPlantData.h"
#include "data/DemoProductPicture.h"
#include "data/DemoStandardDrawing.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace {

using namespace schema;

// The location under which the log entries and the seeding run of this code are reported.
const QString kLocation = QStringLiteral("데모 공장");

// The demo tables hold UTF-8 bytes, Korean names among them. A null pointer gives a null QString.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}
QString iso(const QDate& date)
{
    return datetext::date(date);
}
QString compact(const QDate& date)
{
    return datetext::numberPrefix(date);
}
// "HH:MM" as the audit time "hhmmss".
QString auditTime(const QString& hhmm)
{
    // "06:30" becomes "063000"; the tables give no seconds, so they are written as 00.
    return QString(hhmm).remove(u':') + QStringLiteral("00");
}
// Keeps a missing value apart from an empty one: a null pointer is written as a database null, as
// for an order without a shift.
QVariant textOrNull(const char* text)
{
    return text ? QVariant(u(text)) : nullText();
}

using namespace demoplant;

const QString kOtherTerminalIp = u(kOtherTerminal);
const QString kPlanner = u(kPlannerNo);

// Returns a reference into kProducts, so nothing is copied. The code must exist in that table: the
// assertion is checked in debug builds only, and the result is dereferenced right after it.
const Product& product(const QString& code)
{
    const auto* found =
        std::find_if(std::begin(kProducts), std::end(kProducts), [&](const Product& p) { return u(p.code) == code; });
    Q_ASSERT(found != std::end(kProducts));
    return *found;
}

// The product master stores the kind twice, as its code and as this name. An unknown kind gives an
// empty name.
QString kindName(const char* kind)
{
    for (const Named& k : kProductKinds) {
        if (qstrcmp(k.code, kind) == 0)
            return u(k.name);
    }
    return {};
}

// The code of a parent's head row: "FG1002" gives "BM-FG1002". Component rows add "-01", "-02" and
// so on to it.
QString bomCode(const char* parent)
{
    return QStringLiteral("BM-") + u(parent);
}

// The single component of a one-material part with its usage per piece.
std::pair<QString, double> onlyComponent(const QString& parent)
{
    // The first line of the parent wins, so this suits parts with one material only. A part
    // without a line gives an empty code and a usage of 0.
    for (const BomLine& line : kBom) {
        if (u(line.parent) == parent)
            return {u(line.component), line.usage};
    }
    return {};
}

// Gives the first mould listed for the product. Having none is a normal answer: addOrdersAndJobs
// then writes no shot count for the job.
std::optional<QString> mouldOf(const QString& productCode)
{
    for (const Mould& m : kMoulds) {
        if (u(m.product) == productCode)
            return u(m.moldNo);
    }
    return std::nullopt;
}

// The numbers of one order and its job, by the numbering rule.
struct OrderNumbers {
    // The day of the order, worked out from its offset; the numbers and the output lot below start
    // with it.
    QDate date;
    // opSeq and opSeqSub stay empty for an order whose job has not started; the other texts are
    // filled for every order.
    QString prodNo, seq, opSeq, opSeqSub, outputLot;
};

// Only collects insert statements and never touches the database, so the caller decides when they
// run. The add methods share nothing but the statement list; each works out its numbers from the
// constant tables.
class Seed {
public:
    // Today is fixed once here, so a run that passes midnight still uses one day throughout. An
    // invalid date in the options stands for the current date.
    explicit Seed(const DemoPlantOptions& options)
        : m_today(options.today.isValid() ? options.today : QDate::currentDate()), m_terminalIp(options.terminalIp),
          m_standardsFolder(options.standardsFolder)
    {
    }

    // The order of these calls is the order of the statements in the list: master data first, then
    // what refers to it. Calling it twice on one object would append every row a second time.
    StatementList build()
    {
        addMasters();
        addMouldsAndInspection();
        addOrdersAndJobs();
        addSavedInspection();
        addLedgers();
        addPlanAndSales();
        addMouldConditions();
        return m_statements;
    }

private:
    // Columns and values are matched by position, so both lists need the same length and order.
    void insert(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        m_statements << insertStatement(table, columns, values);
    }
    // Negative offsets lie in the past, 0 is today.
    QDate day(int offset) const { return m_today.addDays(offset); }

    // Order 3 of 2024-05-07 gets prodNo 20240507003 and seq 20240507003001. If its job is number
    // 2, opSeq is 20240507002 and opSeqSub 20240507002001. Order and job are counted separately
    // within the day, so their numbers need not agree.
    OrderNumbers numbers(const Order& order) const
    {
        OrderNumbers n;
        n.date = day(order.dayOffset);
        n.prodNo = compact(n.date) + QStringLiteral("%1").arg(order.number, 3, 10, QLatin1Char('0'));
        n.seq = n.prodNo + QStringLiteral("001");
        // A job number of 0 marks an order that has not started; it gets no operation numbers.
        if (order.jobNumber > 0) {
            n.opSeq = compact(n.date) + QStringLiteral("%1").arg(order.jobNumber, 3, 10, QLatin1Char('0'));
            n.opSeqSub = n.opSeq + QStringLiteral("001");
        }
        // Shift "0" is the night shift and gives a lot such as 20240507/B. Any other shift, and a
        // missing one, gives /A.
        const bool night = order.shift && qstrcmp(order.shift, "0") == 0;
        n.outputLot = compact(n.date) + (night ? QStringLiteral("/B") : QStringLiteral("/A"));
        return n;
    }

    // Order numbers begin anew each day, so day and number together identify the order. Each event
    // in the demo tables must name an existing pair.
    const Order& orderOf(const JobEvent& event) const
    {
        const auto* found = std::find_if(std::begin(kOrders), std::end(kOrders), [&](const Order& o) {
            return o.dayOffset == event.dayOffset && o.number == event.orderNumber;
        });
        Q_ASSERT(found != std::end(kOrders));
        return *found;
    }

    // Prefix "AB" and 2024-05-07 give "AB240507-01". The end is fixed, so two receipts with the
    // same prefix on one day share a lot. Receipts, usage and lot history all take the text from
    // here, which keeps them matching.
    QString receiptLot(const Receipt& receipt) const
    {
        return u(receipt.lotPrefix) + day(receipt.dayOffset).toString(QStringLiteral("yyMMdd")) + QStringLiteral("-01");
    }

    void addMasters();
    void addMouldsAndInspection();
    void addOrdersAndJobs();
    void addSavedInspection();
    void addLedgers();
    void addPlanAndSales();
    void addMouldConditions();

    // Constant for the life of the object, because every date and number is derived from it.
    const QDate m_today;
    const QString m_terminalIp;
    // Empty means that the standards keep the picture paths given in the demo table.
    const QString m_standardsFolder;
    // Filled by insert in call order and handed out by build.
    StatementList m_statements;
};

// The picture a standard names: the plant's file server path, or the demo's drawing of it.
QString standardPicturePath(const Standard& standard, const QString& standardsFolder)
{
    // Used both for the path stored in the database and for the file that is drawn, so the two
    // cannot drift apart. Without a folder, or without a stored path, the table's own text is
    // returned unchanged.
    const QString stored = u(standard.path);
    if (standardsFolder.isEmpty() || stored.isEmpty())
        return stored;
    // Takes the part after the last backslash, cuts it at its first dot and adds the new ending:
    // "dir\a.b.jpg" becomes "a.png".
    const QString fileName = stored.section(u'\\', -1).section(u'.', 0, 0) + QStringLiteral(".png");
    // An absolute path keeps the stored text independent of the program's working directory.
    return QDir(standardsFolder).absoluteFilePath(fileName);
}

// The standard's item numbers by test item, in the order the seed numbers them.
QString standardItemNumber(const char* standard, const char* testItem)
{
    // Counts only the items of this standard, in table order, as addMouldsAndInspection does with
    // its itemCount. Its third item gives the standard's number plus "-03". Change both places
    // together, or saved results point at the wrong items. An item that is not listed gives an
    // empty text.
    int sortby = 0;
    for (const StandardItem& item : kStandardItems) {
        if (qstrcmp(item.standard, standard) != 0)
            continue;
        ++sortby;
        if (qstrcmp(item.testItem, testItem) == 0)
            return u(standard) + QStringLiteral("-%1").arg(sortby, 2, 10, QLatin1Char('0'));
    }
    return {};
}

// Writes the master data that the orders, inspections and ledgers refer to by code.
void Seed::addMasters()
{
    for (const Employee& e : kEmployees) {
        namespace T = B_EMPLOYEE;
        insert(T::table, {T::employee_no, T::employee_name, T::pwd, T::emp_power},
               {u(e.number), u(e.name), u(e.password), u(e.power)});
    }
    for (const Named& p : kProcesses)
        insert(B_PROCESS::table, {B_PROCESS::process_code, B_PROCESS::process_name}, {u(p.code), u(p.name)});
    for (const Machine& m : kMachines) {
        namespace T = B_EQUIPMENT;
        // Machines marked as the terminal's own get the address from the options, so they belong
        // to the terminal running the demo; the rest get a fixed other address. The image board
        // address is filled, and the monitor flag set to shown, only for machines on that board.
        insert(T::table, {T::equipment_code, T::equipment_name, T::ipaddress, T::img_ip, T::Monitor},
               {u(m.code), u(m.name), m.ownTerminal ? m_terminalIp : kOtherTerminalIp,
                m.onImageBoard ? m_terminalIp : QString(), m.onImageBoard ? code::monitorShown : QStringLiteral("1")});
        // Each machine starts with one live-state row that says "not running" since 06:00 today.
        insert(REAL_TIME::table, {REAL_TIME::equipment_code, REAL_TIME::bigadong, REAL_TIME::work_time},
               {u(m.code), code::downtimeNotRunning, iso(m_today) + QStringLiteral(" 06:00:00")});
    }
    for (const MachineProduct& mp : kMachineProducts) {
        namespace T = B_EQUIPMENT_TIME;
        insert(T::table, {T::equipment_code, T::process_code, T::product_code},
               {u(mp.machine), u(mp.process), u(mp.product)});
    }
    for (const Named& c : kCars)
        insert(B_CAR::table, {B_CAR::car_code, B_CAR::car_name}, {u(c.code), u(c.name)});
    // Only the code is stored here; the name of the kind reaches the database through kindName in
    // the product rows.
    for (const Named& k : kProductKinds)
        insert(B_PRODUCT_TYPE::table, {B_PRODUCT_TYPE::product_type_code}, {u(k.code)});
    for (const char* abc : {"A", "B", "C"})
        insert(B_ABC::table, {B_ABC::abc}, {u(abc)});
    for (const char* palette : {"PL-01", "PL-02"})
        insert(B_PALETTE::table, {B_PALETTE::palette_code}, {u(palette)});
    for (const Product& p : kProducts) {
        namespace T = B_PRODUCT_MASTER;
        // pumbun is written a second time as culha_pumbun, and every demo product is marked as in
        // use.
        insert(T::table,
               {T::product_code, T::pumbun, T::eono, T::product_name, T::standard, T::car_code, T::type,
                T::product_type_code, T::unit_code, T::palette_ea, T::culha_pumbun, T::abc, T::use_yn},
               {u(p.code), u(p.pumbun), u(p.eono), u(p.name), u(p.standard), u(p.car), kindName(p.kind), u(p.kind),
                u(p.unit), p.paletteEa, u(p.pumbun), u(p.abc), code::productInUse});
    }
    {
        namespace T = B_BOM;
        // Counts the components per parent, so the lines of one parent need not stand together in
        // kBom.
        QHash<QString, int> componentCount;
        for (const BomLine& line : kBom) {
            const QString parent = bomCode(line.parent);
            // The first line of a parent also writes its head row, with no parent code and a usage
            // of 1. The test must come before the count below, since counting creates the entry it
            // looks for.
            if (!componentCount.contains(parent))
                insert(T::table, {T::bom_code, T::high_bom_code, T::product_code, T::usage},
                       {parent, QString(), u(line.parent), 1});
            const int n = ++componentCount[parent];
            // A parent with two lines ends up with three rows: the head "BM-x", then "BM-x-01" and
            // "BM-x-02", which name the head as their parent.
            insert(T::table, {T::bom_code, T::high_bom_code, T::product_code, T::usage},
                   {parent + QStringLiteral("-%1").arg(n, 2, 10, QLatin1Char('0')), parent, u(line.component),
                    line.usage});
        }
    }
    // Each defect is also linked to the process code that stands for all defects, besides the
    // process-specific links below.
    for (const Named& d : kDefects) {
        namespace T = B_PROCESSBAD;
        insert(T::table, {T::processbad_code, T::processbad_name}, {u(d.code), u(d.name)});
        insert(B_PROCESSBAD1::table, {B_PROCESSBAD1::processbad_code, B_PROCESSBAD1::process_code},
               {u(d.code), u(kAllDefectsProcess)});
    }
    for (const Named& allowed : kProcessDefects) {
        // Here the name field holds a list of defect codes and the code field the process. "B1 B2"
        // gives two links. The codes must be separated by exactly one space, because a second
        // space would yield an empty code.
        for (const QString& defect : u(allowed.name).split(u' '))
            insert(B_PROCESSBAD1::table, {B_PROCESSBAD1::processbad_code, B_PROCESSBAD1::process_code},
                   {defect, u(allowed.code)});
    }
    for (const Named& reason : kDowntimeReasons)
        insert(B_BIGADONG::table, {B_BIGADONG::bigadong_code, B_BIGADONG::bigadong_name},
               {u(reason.code), u(reason.name)});
    for (const Named& c : kCustomers)
        insert(B_CUSTOMER::table, {B_CUSTOMER::customer_code, B_CUSTOMER::customer_name}, {u(c.code), u(c.name)});
}

void Seed::addMouldsAndInspection()
{
    for (const MouldType& t : kMouldTypes)
        insert(B_METALLIC_TYPE::table, {B_METALLIC_TYPE::metallic_type_code, B_METALLIC_TYPE::Test_Su},
               {u(t.code), t.testSu});
    for (const Mould& m : kMoulds) {
        namespace T = B_METALLIC;
        insert(T::table, {T::mold_no, T::product_code, T::metallic_type_code}, {u(m.moldNo), u(m.product), u(m.type)});
    }
    for (const MouldEvent& r : kRepairs) {
        namespace T = B_METALLIC_REPAIR;
        insert(T::table, {T::mold_no, T::product_code, T::repair_date},
               {u(r.moldNo), u(r.product), iso(day(r.dayOffset))});
    }
    // Past mould shots that belong to no order of the demo table. Their number has the form of a
    // job number, the day plus "001001", and depends on the day alone.
    for (const MouldEvent& shot : kShotHistory) {
        namespace T = B_METALLIC_COUNT;
        const QDate date = day(shot.dayOffset);
        insert(
            T::table,
            {T::Op_Seq_sub, T::mold_no, T::Product_Code, T::Qty, T::jakup_Date, T::Last_date, T::Last_time, T::User_id},
            {compact(date) + QStringLiteral("001001"), u(shot.moldNo), u(shot.product), shot.shots, iso(date),
             iso(date), QStringLiteral("180000"), kPlanner});
    }

    for (const Named& t : kTestTypes) {
        namespace T = B_TESTLIST_TYPE;
        insert(T::table, {T::testlist_type_code, T::testlist_type_name}, {u(t.code), u(t.name)});
    }
    for (const TestItem& item : kTestItems) {
        namespace T = B_TESTLIST;
        insert(T::table, {T::testlist_code, T::testlist_name, T::testlist_type_code},
               {u(item.code), u(item.name), u(item.type)});
    }
    for (const Standard& s : kStandards) {
        namespace T = Q_CHOJUNGJONGTEST_STD;
        // The path column receives the drawing's file when a standards folder is set, so it must
        // come from the same function that seedDemoPlant uses for drawing.
        insert(T::table, {T::process_test_num, T::product_code, T::reg_yn, T::path},
               {u(s.number), u(s.product), u(s.regYn), standardPicturePath(s, m_standardsFolder)});
    }
    // Numbers the items separately for each standard, starting at 1, even if the standards are
    // mixed in the table.
    QHash<QString, int> itemCount;
    for (const StandardItem& item : kStandardItems) {
        namespace T = Q_CHOJUNGJONGTEST_STD_SUB;
        const QString number = u(item.standard);
        const int sortby = ++itemCount[number];
        // The running number is stored twice: as two digits inside the item number and as a plain
        // number for sorting. standardItemNumber has to arrive at the same item number.
        insert(T::table,
               {T::process_test_num, T::process_test_num_sub, T::testlist_code, T::spec_std, T::spec_min, T::spec_max,
                T::spec_unit, T::process_test_gu, T::process_siryo_su, T::sortby},
               {number, number + QStringLiteral("-%1").arg(sortby, 2, 10, QLatin1Char('0')), u(item.testItem),
                u(item.specStd), u(item.specMin), u(item.specMax), u(item.unit), u(item.gauge), item.samples, sortby});
    }
}

// Every order gets a work order row, a started one also a job row, and a finished one with a mould
// a shot count as well. Defects and downtimes follow and find their job through the order.
void Seed::addOrdersAndJobs()
{
    for (const Order& order : kOrders) {
        const OrderNumbers n = numbers(order);
        const bool started = order.jobNumber > 0;
        // A started order counts as registered at the start of its job, a waiting one at 07:00.
        const QString registered = started ? auditTime(u(order.start)) : QStringLiteral("070000");
        {
            namespace T = B_JAKUPJISI_MASTER;
            // The values follow the columns one by one, several of them empty texts in a row, so a
            // new column needs its value at the same place. The product code goes into both
            // product_code and cproduct_code, and a missing shift is stored as null.
            insert(T::table, {T::prod_no,       T::seq,         T::process_code, T::equipment_code, T::product_code,
                              T::cproduct_code, T::pumbun,      T::jisi_date,    T::jisi_time,      T::palette_code,
                              T::Plan_Qty,      T::order_qty,   T::qty,          T::bad_qty,        T::end_yn,
                              T::juya_gubun,    T::employee_Su, T::employee,     T::employee_No,    T::Bom_Code,
                              T::sunbun,        T::Real_Jakup,  T::last_date,    T::last_time,      T::user_id},
                   {n.prodNo,
                    n.seq,
                    u(order.process),
                    u(order.machine),
                    u(order.product),
                    u(order.product),
                    u(product(u(order.product)).pumbun),
                    iso(n.date),
                    QString(),
                    QString(),
                    0,
                    order.orderQty,
                    order.good,
                    order.bad,
                    u(order.endYn),
                    textOrNull(order.shift),
                    order.crew,
                    QString(),
                    QString(),
                    QString(),
                    QStringLiteral("1"),
                    order.onImageBoard ? code::realJakupShown : QString(),
                    iso(n.date),
                    registered,
                    kPlanner});
        }
        // An order that is still waiting has neither a job nor mould shots.
        if (!started)
            continue;
        // Decides below whether the job has an end date, an output lot and a shot count.
        const bool finished = u(order.endYn) == code::orderFinished;
        {
            namespace T = P_SANGSAN_MASTER;
            // A running job has an empty end date and lot, and its audit time is its start; a
            // finished one carries the end time there. Job and order are on the same day, so one
            // date serves for start, end and order.
            insert(T::table,
                   {T::Prod_no,      T::Seq,     T::Op_Seq,    T::Op_Seq_sub, T::Process_Code, T::Equipment_Code,
                    T::Product_Code, T::JisiQty, T::Qty,       T::Bad_Qty,    T::Sdate,        T::Stime,
                    T::Edate,        T::Etime,   T::Min,       T::JISI_DATE,  T::jakup_Date,   T::employee_Su,
                    T::employee_No,  T::lot_no,  T::Last_date, T::Last_time,  T::User_id},
                   {n.prodNo,
                    n.seq,
                    n.opSeq,
                    n.opSeqSub,
                    u(order.process),
                    u(order.machine),
                    u(order.product),
                    order.orderQty,
                    order.good,
                    order.bad,
                    iso(n.date),
                    u(order.start),
                    finished ? iso(n.date) : QString(),
                    u(order.end),
                    order.minutes,
                    iso(n.date),
                    iso(n.date),
                    order.crew,
                    u(order.worker),
                    finished ? n.outputLot : QString(),
                    iso(n.date),
                    auditTime(u(finished ? order.end : order.start)),
                    u(order.worker)});
        }
        // The mould is found through the product, since the order table names none.
        const std::optional<QString> mould = mouldOf(u(order.product));
        if (finished && mould) {
            namespace T = B_METALLIC_COUNT;
            // Defective pieces count as shots too: 480 good and 20 bad pieces give 500. The row is
            // tied to its job by opSeqSub.
            insert(T::table,
                   {T::Op_Seq_sub, T::mold_no, T::Product_Code, T::Qty, T::jakup_Date, T::Last_date, T::Last_time,
                    T::User_id},
                   {n.opSeqSub, *mould, u(order.product), order.good + order.bad, iso(n.date), iso(n.date),
                    auditTime(u(order.end)), u(order.worker)});
        }
    }

    // The order of a defect must have a started job, because the row is linked only by the job's
    // numbers; the order number and seq columns stay empty.
    for (const JobEvent& defect : kJobDefects) {
        const Order& order = orderOf(defect);
        const OrderNumbers n = numbers(order);
        namespace T = P_BADQTY;
        // The quantity is a number of pieces here. Process, machine, product and worker are taken
        // from the order, and the start of the job serves as the audit time.
        insert(T::table,
               {T::Prod_No, T::Seq, T::Op_seq, T::Op_seq_sub, T::ProcessBad_code, T::Bad_Qty, T::Process_Code,
                T::EquipMent_Code, T::Bigo, T::Product_code, T::Employee_no, T::Last_Date, T::Last_Time, T::User_Id},
               {QString(), QString(), n.opSeq, n.opSeqSub, u(defect.code), defect.qty, u(order.process),
                u(order.machine), QString(), u(order.product), u(order.worker), iso(n.date), auditTime(u(order.start)),
                u(order.worker)});
    }
    // Uses the same event type as the defects, but here qty holds minutes and goes into the Min
    // column.
    for (const JobEvent& downtime : kJobDowntimes) {
        const Order& order = orderOf(downtime);
        const OrderNumbers n = numbers(order);
        namespace T = P_BIGADONG;
        // Start and end get the same date, so a downtime in the table must lie within one day. The
        // crew size comes from the order.
        insert(T::table,
               {T::Prod_No, T::Seq, T::Op_seq, T::Op_seq_sub, T::EquipMent_Code, T::Bigadong_Code, T::Biga_Date,
                T::Sdate, T::Stime, T::Edate, T::Etime, T::Min, T::Employee_su, T::Bigo, T::Last_Date, T::Last_Time,
                T::User_Id},
               {QString(), QString(), n.opSeq, n.opSeqSub, u(order.machine), u(downtime.code), iso(n.date), iso(n.date),
                u(downtime.start), iso(n.date), u(downtime.end), downtime.qty, order.crew, QString(), iso(n.date),
                auditTime(u(downtime.end)), u(order.worker)});
    }
}

// Writes one finished inspection of an order of today: a header with the verdict, then a row for
// each tested item. Both carry the same seq and inspection number, which ties them together.
void Seed::addSavedInspection()
{
    // The number alone is not enough, since orders of other days may use it too; hence the test
    // for day 0.
    const auto* found = std::find_if(std::begin(kOrders), std::end(kOrders),
                                     [](const Order& o) { return o.dayOffset == 0 && o.number == kInspectedOrder; });
    Q_ASSERT(found != std::end(kOrders));
    const Order& order = *found;
    const OrderNumbers n = numbers(order);
    const QString productCode = u(order.product);
    // Has to be the standard that contains the items named in kSavedInspection; otherwise
    // standardItemNumber returns empty item numbers.
    const char* standard = "QS-SF2001";
    // The first inspection of the day: on 2024-05-07 it is 20240507001.
    const QString inspectionNo = compact(n.date) + QStringLiteral("001");
    const QString at = auditTime(u(kInspectedAt));
    const int quantity = order.orderQty; // good, defective and what remains of the order
    // One failed sample fails the whole inspection.
    const bool passed = std::all_of(std::begin(kSavedInspection), std::end(kSavedInspection),
                                    [](const SavedSample& sample) { return sample.passed; });
    // The verdict covers the full order quantity, with no split: 500 pieces are booked as 500
    // passed and 0 bad, or as 0 passed and 500 bad. The order is found through seq, as prod_no is
    // left empty.
    insert(QStringLiteral("Q_CHOJUNGJONGTEST_RESULT"),
           {QStringLiteral("prod_no"), QStringLiteral("seq"), QStringLiteral("product_code"),
            QStringLiteral("process_test_num"), QStringLiteral("process_test_check"),
            QStringLiteral("process_test_result"), QStringLiteral("process_test_select"),
            QStringLiteral("process_test_su"), QStringLiteral("process_tester_id"), QStringLiteral("lot_no"),
            QStringLiteral("process_test_date"), QStringLiteral("process_pass_su"), QStringLiteral("process_bad_su"),
            QStringLiteral("process_num"), QStringLiteral("process_juya"), QStringLiteral("bigo"),
            QStringLiteral("last_date"), QStringLiteral("last_time"), QStringLiteral("user_id")},
           {QStringLiteral(""), n.seq, productCode, u(standard), QStringLiteral("0"),
            passed ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("0"), quantity, u(order.worker),
            QStringLiteral(""), iso(n.date), passed ? quantity : 0, passed ? 0 : quantity, inspectionNo,
            code::inspectionShiftDay, QStringLiteral(""), iso(n.date), at, u(order.worker)});
    for (const SavedSample& sample : kSavedInspection) {
        // Columns and values grow side by side in three steps, so each addition to one list needs
        // its partner in the other.
        QStringList columns{QStringLiteral("seq"),
                            QStringLiteral("process_test_num"),
                            QStringLiteral("process_test_num_sub"),
                            QStringLiteral("process_test_date"),
                            QStringLiteral("product_code"),
                            QStringLiteral("process_num")};
        QVariantList values{n.seq,       u(standard), standardItemNumber(standard, sample.testItem),
                            iso(n.date), productCode, inspectionNo};
        // The table has nine columns for measured values. The demo has two readings per item, so
        // x3 to x9 are written as empty texts.
        for (int x = 1; x <= 9; ++x) {
            columns << QStringLiteral("x%1").arg(x);
            values << (x == 1 ? u(sample.x1) : x == 2 ? u(sample.x2) : QStringLiteral(""));
        }
        columns << QStringLiteral("process_check") << QStringLiteral("process_test_result_sub")
                << QStringLiteral("process_juya") << QStringLiteral("contents_sub") << QStringLiteral("time")
                << QStringLiteral("last_date") << QStringLiteral("last_time") << QStringLiteral("user_id");
        // These eight values belong to the eight columns just added, in the same order.
        values << QStringLiteral("") << (sample.passed ? code::itemPassed : code::itemFailed)
               << code::inspectionShiftDay << QStringLiteral("") << QStringLiteral("") << iso(n.date) << at
               << u(order.worker);
        insert(QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB"), columns, values);
    }
}

// One row of a stock ledger before its running balance is known.
struct Movement {
    // The table the row goes into. One list holds the movements of both stores, so that they can
    // be sorted and balanced together.
    QString ledger;
    QDate date;
    // The document numbers end up in the receipt columns or in the issue columns of the ledger.
    QString documentNo, documentSub; // receipt or issue numbers, by the sign of qty
    QString product, lot, type;
    double qty; // + receipt, - issue
    QString user;
};

// Stock rows are first collected as movements, because each one stores a balance that depends on
// all earlier ones. Rows without a balance, such as lot history and receipts of finished goods,
// are inserted directly on the way.
void Seed::addLedgers()
{
    QList<Movement> moves;
    for (const Receipt& r : kReceipts) {
        const QDate date = day(r.dayOffset);
        // Receipts of one day share both document numbers; product and lot tell them apart.
        const QString document = QStringLiteral("MI") + compact(date);
        moves.append({S_PRODUCT_STORE::table, date, document, document + QStringLiteral("001"), u(r.product),
                      receiptLot(r), QStringLiteral("자재입고"), r.qty, kPlanner});
        // Registers the received lot under the same text that the ledger row carries.
        insert(M_MATERIAL_IPHA::table, {M_MATERIAL_IPHA::product_code, M_MATERIAL_IPHA::lot_no},
               {u(r.product), receiptLot(r)});
    }
    // What the end of each finished job booked: its output into work in process, its material out of
    // the lot it drew from, and for a finished part the move into the product store.
    for (const Order& order : kOrders) {
        // A negative index marks an order that has booked nothing yet. From 0 up it is the
        // position in kReceipts of the receipt whose material was used.
        if (order.consumedReceipt < 0)
            continue;
        const OrderNumbers n = numbers(order);
        const QString productCode = u(order.product);
        const QString worker = u(order.worker);
        const Receipt& drawn = kReceipts[order.consumedReceipt];
        // Component and usage decide what is taken out of stock, so each order that draws material
        // needs a line in kBom.
        const auto [component, usage] = onlyComponent(productCode);
        // Only good pieces enter the stock of work in process.
        moves.append({S_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, productCode, n.outputLot, code::moveWipAdded,
                      double(order.good), worker});
        // Material is used up for defective pieces as well: 480 good and 20 bad at a usage of 0.5
        // take out 250. The minus sign makes the movement an issue.
        moves.append({S_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, component, receiptLot(drawn),
                      code::moveWipUsed, -(order.good + order.bad) * usage, worker});
        {
            namespace T = S_LOT_HISTORY;
            // Links the lot that was produced to the material lot it was made from, so that a lot
            // can be traced in either direction.
            insert(T::table,
                   {T::ipgo_no_sub, T::ipgo_product_code, T::culgo_no_sub, T::culgo_product_code, T::lot_no,
                    T::culgo_lot_no, T::process_code, T::equipment_code, T::reg_date},
                   {n.opSeqSub, productCode, QString(), component, n.outputLot, receiptLot(drawn), u(order.process),
                    u(order.machine), iso(n.date)});
        }
        // Only parts of kind "FG" move on to the product store; other parts stay in work in
        // process.
        if (qstrcmp(product(productCode).kind, "FG") != 0)
            continue;
        // Takes out exactly what the job put in above, so a finished part leaves nothing of this
        // job in work in process.
        moves.append({S_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, productCode, n.outputLot,
                      code::moveProductPutIn, -double(order.good), worker});
        // The other half of the same move, with the same quantity, lot and numbers but in the
        // product store's ledger.
        moves.append({P_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, productCode, n.outputLot,
                      code::moveProductReceived, double(order.good), worker});
        namespace T = P_PRODUCT_IPGO;
        // The receipt document that goes with the ledger row. It covers the good pieces only, and
        // pallet count and prices are 0.
        insert(T::table,
               {T::ipgo_no, T::ipgo_no_sub, T::ipgo_date, T::product_code, T::lot_no, T::operation_no_sub, T::ipgo_su,
                T::palette_su, T::ipgo_price, T::ipgo_price_sum, T::bigo, T::employee_no, T::last_date, T::last_time,
                T::user_id},
               {n.opSeq, n.opSeqSub, iso(n.date), productCode, n.outputLot, n.opSeqSub, order.good, 0, 0, 0, QString(),
                worker, iso(n.date), auditTime(u(order.end)), worker});
    }

    // Rows in booking order, so that idx follows REG_DATE and JEGO_SU runs per product.
    std::stable_sort(moves.begin(), moves.end(), [](const Movement& a, const Movement& b) { return a.date < b.date; });
    // The sort compares dates only and is stable, so rows of one day keep the order in which they
    // were appended: receipts before the jobs that use them, and a job's output before its
    // transfer.
    QHash<QString, double> balance;
    for (const Movement& m : moves) {
        namespace T = S_PRODUCT_STORE;
        // A quantity of 0 would count as a receipt.
        const bool receipt = m.qty >= 0;
        // The key joins ledger and product, so a part held in both stores has two separate
        // balances. A new key starts at 0: movements of +100 and -30 store 100 and then 70.
        const double jego = balance[m.ledger + u'\n' + m.product] += m.qty;
        // Both ledgers are written with the column names of S_PRODUCT_STORE, so the two tables
        // must agree in them. An issue is stored as a positive number in its own column, with the
        // receipt columns empty or 0.
        insert(m.ledger,
               {T::IPGO_NO, T::IPGO_NO_SUB, T::CULGO_NO, T::CULGO_NO_SUB, T::PRODUCT_CODE, T::IPGO_SU, T::CULGO_SU,
                T::CULGO_TYPE, T::lot_no, T::JEGO_SU, T::REG_DATE, T::last_date, T::last_time, T::user_id},
               {receipt ? m.documentNo : QString(), receipt ? m.documentSub : QString(),
                receipt ? QString() : m.documentNo, receipt ? QString() : m.documentSub, m.product,
                receipt ? m.qty : 0.0, receipt ? 0.0 : -m.qty, m.type, m.lot, jego, iso(m.date), iso(m.date),
                QStringLiteral("180000"), m.user});
    }

    // Lots that another system attached to the running moulding job on R002.
    namespace T = PANLE_S_LOT_HISTORY;
    // Names the lot of the first receipt in the table, so reordering kReceipts changes which lot
    // is attached here.
    insert(T::table, {T::H_product_code, T::S_product_code, T::lot_no},
           {QStringLiteral("RM3001"), QStringLiteral("SF2001"), receiptLot(kReceipts[0])});
}

// Writes this month's production plan and the sales orders. The sales lines come from small
// formulas instead of a table, which keeps them spread around today.
void Seed::addPlanAndSales()
{
    {
        namespace T = S_PRODUCTIONPLAN_TOTAL;
        const QString month = datetext::month(m_today);
        for (const auto& [productCode, perDay] : kPlans) {
            QStringList columns{T::product_code, T::productionplan_month};
            QVariantList values{u(productCode), month};
            // Fills only the days the month has: in a month of 30 days the statement does not
            // mention a column for day 31.
            for (int d = 1; d <= m_today.daysInMonth(); ++d) {
                columns << T::dayColumn(d);
                values << perDay;
            }
            insert(T::table, columns, values);
        }
    }

    // 25 open order lines, two per order, due from six days ago to sixteen days ahead, and three
    // delivered ones.
    namespace T = P_PRODUCT_SUJU;
    // Shared by the open and the delivered lines below, so both inserts must give their values in
    // this order.
    const QStringList columns{T::Order_no,    T::No,           T::customer_code, T::Order_Date,
                              T::Demand_date, T::product_code, T::Demand_su,     T::Nabpum_su,
                              T::bigo,        T::last_date,    T::user_id,       T::fin};
    // One entry per open line. The number of lines follows from this list, so an added offset adds
    // an order line.
    const int dueOffsets[] = {-6, -4, -3, -2, -1, -1, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16};
    const char* const sold[] = {"FG1002", "FG1003", "FG1004", "FG1005", "FG1006", "FG1007", "FG1008"};
    const int lines = int(std::size(dueOffsets));
    for (int i = 0; i < lines; ++i) {
        const int order = i / 2;
        // Each order has its own day, from 20 days ago to 8 days ago for order 12. The order
        // number is made from that day, which keeps it unique, and every line falls due after it.
        const QDate ordered = day(-20 + order);
        const QDate due = day(dueOffsets[i]);
        // Runs from 200 to 800 and starts again after seven lines.
        const int demand = 100 * (2 + i % 7);
        const bool overdue = dueOffsets[i] < 0;
        // Customers repeat after five orders, so kCustomers needs at least five entries; products
        // repeat after seven lines.
        insert(T::table, columns,
               {QStringLiteral("SO") + compact(ordered), QString::number(i % 2 + 1), u(kCustomers[order % 5].code),
                iso(ordered), iso(due), u(sold[i % 7]), demand, overdue ? demand / 2 : 0,
                overdue ? QStringLiteral("긴급") : QString(), iso(ordered), i % 2 ? kPlanner : QStringLiteral("E1001"),
                code::salesOrderOpen});
    }
    // Ordered 30 to 32 days ago, outside the range of the open orders, so the order numbers cannot
    // meet. Delivered equals demanded, 300 of 300.
    for (int i = 0; i < 3; ++i) {
        const QDate ordered = day(-30 - i);
        insert(T::table, columns,
               {QStringLiteral("SO") + compact(ordered), QStringLiteral("1"), u(kCustomers[i].code), iso(ordered),
                iso(day(-10 - i)), u(sold[i]), 300, 300, QString(), iso(ordered), kPlanner, code::salesOrderFinished});
    }
}

// Writes a single wide row, with one column for each condition recorded for the chosen job.
void Seed::addMouldConditions()
{
    // The chosen order must have a started job, since the row is identified by that job's
    // opSeqSub.
    const auto* order = std::find_if(std::begin(kOrders), std::end(kOrders), [](const Order& o) {
        return o.dayOffset == kMouldConditionDay && o.number == kMouldConditionOrder;
    });
    Q_ASSERT(order != std::end(kOrders));
    const OrderNumbers n = numbers(*order);
    QStringList columns{QStringLiteral("op_seq_sub"), QStringLiteral("product_code"), QStringLiteral("test_date")};
    QVariantList values{n.opSeqSub, u(order->product), iso(n.date)};
    // The table entries name the database columns themselves, so a new condition needs only an
    // entry there and a column in the schema.
    for (const MouldConditionValue& condition : kMouldConditions) {
        columns << u(condition.column);
        values << condition.value;
    }
    insert(QStringLiteral("Q_MOLDTEST_RESULT"), columns, values);
}

} // namespace

namespace {

// The pictures of the products whose orders run on the machines of the image board.
bool drawProductPictures(const QString& folder)
{
    // Several orders can share a part; the list keeps each picture from being drawn more than
    // once.
    QStringList drawn;
    for (const Order& order : kOrders) {
        const Machine* machine = std::find_if(std::begin(kMachines), std::end(kMachines),
                                              [&](const Machine& m) { return u(m.code) == u(order.machine); });
        const Product& part = product(u(order.product));
        // The search result is compared with the end before it is used, so an order on an unlisted
        // machine is passed over.
        if (machine == std::end(kMachines) || !machine->onImageBoard || drawn.contains(u(part.pumbun)))
            continue;
        drawn << u(part.pumbun);
        // The file is named after the part's pumbun. The first picture that fails ends the run.
        if (!drawProductPicture(QDir(folder).filePath(u(part.pumbun) + QStringLiteral(".jpg")), u(part.pumbun),
                                u(part.name)))
            return false;
    }
    return true;
}

} // namespace

// Draws the pictures before it writes rows, so a folder that cannot be written stops the seeding
// while the tables are still untouched.
bool seedDemoPlant(Database& db, const DemoPlantOptions& options)
{
    // Without a folder nothing is drawn, and the rows keep the paths of the demo table.
    if (!options.standardsFolder.isEmpty()) {
        for (const Standard& s : kStandards) {
            const QString file = standardPicturePath(s, options.standardsFolder);
            const Product& part = product(u(s.product));
            // A standard without a picture path is left out and does not count as a failure.
            if (!file.isEmpty() && !drawStandardPicture(file, u(part.pumbun), u(part.name))) {
                // No database error is involved, so an empty one is passed along with the text to
                // show.
                db.LogError({}, QStringLiteral("검사기준서 그림을 만들 수 없습니다: ") + file, kLocation);
                return false;
            }
        }
    }
    if (!options.productPicturesFolder.isEmpty() && !drawProductPictures(options.productPicturesFolder)) {
        db.LogError({}, QStringLiteral("제품 사진을 만들 수 없습니다: ") + options.productPicturesFolder, kLocation);
        return false;
    }
    // All inserts go out in one call, in the order in which Seed collected them.
    return db.ExecSqlList(Seed(options).build(), kLocation);
}

// Works only on a file that does not exist yet, so an existing database is never overwritten.
bool createDemoDatabase(const QString& sqliteFile, const DemoPlantOptions& options, Notifier& notifier,
                        const ErrorLog& log)
{
    // Reports a failure that happens before there is a Database to do it: one log entry and one
    // message box. It returns false so that a caller can leave in the same statement.
    const auto refuse = [&](const QString& text) {
        log.append({}, kLocation, text);
        notifier.message(kProgramTitle, text, Notifier::Icon::Warning);
        return false;
    };
    // Must come before the file is opened below, because opening for writing would empty an
    // existing file.
    if (QFileInfo::exists(sqliteFile))
        return refuse(QStringLiteral("이미 있는 파일에는 데모 데이터베이스를 만들지 않습니다: ") + sqliteFile);
    {
        // Creates the file empty, which SQLite accepts as a new database, and shows early whether
        // the place can be written. The block closes it again before the connection opens it.
        QFile file(sqliteFile);
        if (!file.open(QIODevice::WriteOnly))
            return refuse(QStringLiteral("데모 데이터베이스 파일을 만들 수 없습니다: ") + sqliteFile);
    }
    bool created = false;
    {
        // The block ends the life of the Database before the clean-up below, which removes the
        // very file it works on.
        ConnectionSettings settings;
        settings.engine = DbEngine::Sqlite;
        settings.sqliteFile = sqliteFile;
        Database db(settings, notifier, log);
        // A copy, because the caller's options are constant. Folders left empty become "standards"
        // and "img" beside the database file.
        DemoPlantOptions withPictures = options;
        if (withPictures.standardsFolder.isEmpty())
            withPictures.standardsFolder = QFileInfo(sqliteFile).absoluteDir().filePath(QStringLiteral("standards"));
        if (withPictures.productPicturesFolder.isEmpty())
            withPictures.productPicturesFolder = QFileInfo(sqliteFile).absoluteDir().filePath(QStringLiteral("img"));
        // Each step needs the one before it, and the first failure skips the rest.
        created = db.ConnectDb() && createSchema(db) && seedDemoPlant(db, withPictures);
    }
    if (!created) {
        // SQLite may leave a write-ahead log and a shared-memory file beside the database. They go
        // as well, so that a later attempt starts clean; removing a file that is not there does
        // nothing.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(sqliteFile + suffix);
    }
    return created;
}
