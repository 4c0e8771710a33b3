#include "workorders/JobStart.h"

#include "data/Clock.h"
#include "data/DateText.h"
#include "data/Numbering.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "data/SharedFunctions.h"
#include "terminal/SignInState.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace {

using schema::code::orderFinished;
using schema::code::orderNotStarted;
using schema::code::orderRunning;

const QStringList kMultiJobMachines{QStringLiteral("R005"), QStringLiteral("R006"), QStringLiteral("R008"),
                                    QStringLiteral("R009"), QStringLiteral("R017"), QStringLiteral("R018"),
                                    QStringLiteral("R019"), QStringLiteral("R020"), QStringLiteral("R021")};

const QString kMachineBusy = QStringLiteral("이미 가동중인 설비입니다.");
const QString kOrderRunning = QStringLiteral("이미 진행중인 작업입니다.");
const QString kOrderFinished = QStringLiteral("이미 완료된 작업입니다.");
const QString kOrderMissing = QStringLiteral("작업지시를 찾을 수 없습니다.");
const QString kBadOrderDate = QStringLiteral("지시일자가 올바르지 않아 작업번호를 만들 수 없습니다.");

// The refusal for an order that is not (or no longer) waiting to start; empty when it may start.
QString orderStateRefusal(const Rows& state)
{
    if (state.isEmpty())
        return kOrderMissing;
    const QString endYn = CleanText(state.rows.first().value(0)).trimmed();
    if (endYn == orderNotStarted)
        return {};
    return endYn == orderFinished ? kOrderFinished : kOrderRunning;
}

// The order date from which the job is numbered; invalid when the order has no usable date.
QDate orderDateOf(const JobStartRequest& request)
{
    return datetext::parseDate(request.jisiDate.trimmed()).value_or(QDate());
}

using JobStatements = StatementList (*)(const JobStartRequest&, const JobNumbers&, const QDateTime&, const QString&);

// Takes the job's number from the order date and runs the job's statements, each of which must
// affect one row; false when one fails or the date's numbers are used up (then refused).
bool numberAndWriteJob(Transaction& tx, const JobStartRequest& request, QDate orderDate, JobStatements statements,
                       const QDateTime& now, const QString& userId, JobNumbers& numbers)
{
    const std::optional<QString> opSeq = takeNextNumber(tx, productionNumberRule(orderDate));
    if (!opSeq)
        return false;
    numbers = {*opSeq, *opSeq + QStringLiteral("001")};
    for (const Statement& statement : statements(request, numbers, now, userId)) {
        if (!tx.exec(statement, 1))
            return false;
    }
    return true;
}

// The order of `seq` for a start, from the first row of workOrderForStartQuery().
JobStartRequest jobRequestFromOrder(const Rows& order, const QString& seq)
{
    const auto text = [&](const char* column) { return CleanText(order.value(0, QString::fromLatin1(column))); };
    JobStartRequest request;
    request.prodNo = text("prod_no");
    request.seq = seq;
    request.processCode = text("process_code");
    request.productCode = text("product_code");
    request.equipmentCode = text("equipment_code");
    request.orderQty = order.value(0, QStringLiteral("order_qty")).toInt();
    request.jisiDate = text("jisi_date");
    request.employeeNo = text("employee_No");
    request.employeeSu = order.value(0, QStringLiteral("employee_Su")).toInt();
    return request;
}

Statement productionRowInsert(const JobStartRequest& r, const JobNumbers& numbers, const QDateTime& now,
                              const QString& userId)
{
    const QString today = datetext::date(now.date());
    return insertStatement(
        QStringLiteral("P_SANGSAN_MASTER"),
        {QStringLiteral("Prod_no"),      QStringLiteral("Seq"),          QStringLiteral("Op_Seq"),
         QStringLiteral("Op_Seq_sub"),   QStringLiteral("Process_Code"), QStringLiteral("Equipment_Code"),
         QStringLiteral("Product_Code"), QStringLiteral("JisiQty"),      QStringLiteral("Qty"),
         QStringLiteral("Bad_Qty"),      QStringLiteral("Sdate"),        QStringLiteral("Edate"),
         QStringLiteral("Stime"),        QStringLiteral("Etime"),        QStringLiteral("Min"),
         QStringLiteral("JISI_DATE"),    QStringLiteral("jakup_Date"),   QStringLiteral("employee_Su"),
         QStringLiteral("employee_No"),  QStringLiteral("Last_date"),    QStringLiteral("Last_time"),
         QStringLiteral("User_id")},
        {r.prodNo,
         r.seq,
         numbers.opSeq,
         numbers.opSeqSub,
         r.processCode,
         r.equipmentCode,
         r.productCode,
         r.orderQty,
         0,
         0,
         today,
         kEmptyText,
         datetext::hourMinute(now.time()),
         kEmptyText,
         0,
         r.jisiDate,
         r.jisiDate,
         r.employeeSu,
         r.employeeNo.isNull() ? kEmptyText : r.employeeNo,
         today,
         datetext::audit(now.time()),
         userId});
}

} // namespace

QString orderLockName(const QString& seq)
{
    return QStringLiteral("B_JAKUPJISI_MASTER:seq:") + seq;
}

NumberRule productionNumberRule(QDate orderDate)
{
    constexpr int kSubDigits = 3; // Op_Seq_sub is Op_Seq and "001"
    return {QStringLiteral("P_SANGSAN_MASTER"),
            QStringLiteral("Op_Seq"),
            datetext::numberPrefix(orderDate),
            {},
            {},
            {{QStringLiteral("P_BADQTY"), QStringLiteral("Op_seq_sub"), kSubDigits},
             {QStringLiteral("P_BIGADONG"), QStringLiteral("Op_seq_sub"), kSubDigits},
             {QStringLiteral("S_PRODUCT_STORE"), QStringLiteral("IPGO_NO_SUB"), kSubDigits},
             {QStringLiteral("Q_MOLDTEST_RESULT"), QStringLiteral("op_seq_sub"), kSubDigits},
             {QStringLiteral("S_DATAREPORT1"), QStringLiteral("op_seq_sub"), kSubDigits}}};
}

bool runsSeveralJobs(const QString& equipmentCode)
{
    return kMultiJobMachines.contains(equipmentCode.trimmed());
}

StatementList lsStartStatements(const JobStartRequest& r, const JobNumbers& numbers, const QDateTime& now,
                                const QString& userId)
{
    const Statement update{
        QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = ? WHERE prod_no = ? AND seq = ? AND end_yn = ?"),
        {orderRunning, r.prodNo, r.seq, orderNotStarted}};
    return {productionRowInsert(r, numbers, now, userId), update};
}

StatementList continueStatements(const JobStartRequest& r, const JobNumbers& numbers, const QDateTime& now,
                                 const QString& userId)
{
    const Statement update{QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = ? WHERE seq = ?"),
                           {orderRunning, r.seq}};
    return {productionRowInsert(r, numbers, now, userId), update};
}

Statement machineBusyQuery(const QString& equipmentCode)
{
    return {QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE equipment_code = ? AND end_yn = ?"),
            {equipmentCode, orderRunning}};
}

Statement orderStateQuery(const QString& seq)
{
    return {QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}};
}

Statement workOrderForStartQuery(const QString& seq)
{
    return {QStringLiteral("SELECT prod_no, process_code, product_code, order_qty, jisi_date, employee_No, employee_Su,"
                           " equipment_code FROM B_JAKUPJISI_MASTER WHERE seq = ?"),
            {seq}};
}

std::optional<JobStartRequest> readWorkOrderForStart(Database& db, const QString& seq, const QString& location)
{
    Rows order;
    if (!db.OpenRows(workOrderForStartQuery(seq), location, order))
        return std::nullopt;
    return jobRequestFromOrder(order, seq);
}

JobStartResult startJob(Database& db, const JobStartRequest& request, const SignInState& signIn, const Clock& clock,
                        const QString& location)
{
    // Numbers are prefixed by the order date: without one there is no number to take.
    const QDate orderDate = orderDateOf(request);
    if (!orderDate.isValid())
        return {{false, kBadOrderDate}, {}};

    const QDateTime now = clock.now();
    JobNumbers numbers;
    const TxResult result = db.RunTransaction(location, [&](Transaction& tx) {
        // Locks in a fixed order (machine, order, number) so that two starts never wait on each other.
        if (!runsSeveralJobs(request.equipmentCode)) {
            Rows running;
            if (!tx.lock(QStringLiteral("B_EQUIPMENT:") + request.equipmentCode) ||
                !tx.query(machineBusyQuery(request.equipmentCode), running))
                return false;
            if (!running.isEmpty())
                return tx.refuse(kMachineBusy);
        }
        Rows state;
        if (!tx.lock(orderLockName(request.seq)) || !tx.query(orderStateQuery(request.seq), state))
            return false;
        if (const QString refusal = orderStateRefusal(state); !refusal.isEmpty())
            return tx.refuse(refusal);
        return numberAndWriteJob(tx, request, orderDate, lsStartStatements, now, signIn.gEmployeeNo, numbers);
    });
    if (!result)
        numbers = {};
    return {result, numbers};
}

JobStartResult continueJob(Database& db, const QString& seq, const SignInState& signIn, const Clock& clock,
                           const QString& location)
{
    const QDateTime now = clock.now();
    JobNumbers numbers;
    const TxResult result = db.RunTransaction(location, [&](Transaction& tx) {
        // The order lock keeps a start of the same order from passing its state check meanwhile.
        Rows order;
        if (!tx.lock(orderLockName(seq)) || !tx.query(workOrderForStartQuery(seq), order))
            return false;
        if (order.isEmpty())
            return tx.refuse(kOrderMissing);
        const JobStartRequest request = jobRequestFromOrder(order, seq);
        const QDate orderDate = orderDateOf(request);
        if (!orderDate.isValid())
            return tx.refuse(kBadOrderDate);
        return numberAndWriteJob(tx, request, orderDate, continueStatements, now, signIn.gEmployeeNo, numbers);
    });
    if (!result)
        numbers = {};
    return {result, numbers};
}
