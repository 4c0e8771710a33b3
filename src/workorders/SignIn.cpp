#include "workorders/SignIn.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"

namespace {

constexpr int kLevels = 7;
const QString kFailureTitle = QStringLiteral("로그인실패");
const QString kMaintenanceLevel = QStringLiteral("2");

// Half of `length` rounded to the nearest whole number, a half going to the even neighbour.
int pairCount(qsizetype length)
{
    // A length of 3 gives half 1, which is odd, so 1.5 goes up to 2; a length of 1 gives half 0,
    // so a lone letter forms no pair.
    const int half = int(length / 2);
    return (length % 2 == 1 && half % 2 == 1) ? half + 1 : half;
}

} // namespace

std::array<QString, 7> parseAuthority(const QString& empPower)
{
    std::array<QString, kLevels> levels;
    const int pairs = pairCount(empPower.size());
    for (int i = 0; i < pairs; ++i) {
        const QChar letter = empPower.at(2 * i);
        const int level = letter.unicode() - u'A';
        // The range check guards the array index. A level that occurs twice keeps its last digit:
        // "A1A2" leaves "2" at index 0.
        if (level >= 0 && level < kLevels)
            levels[level] = empPower.mid(2 * i + 1, 1);
    }
    return levels;
}

Statement memberCheckQuery(const QString& employeeNo, const QString& password)
{
    return {QStringLiteral(
                "SELECT idx, emp_power, employee_name FROM B_EMPLOYEE WHERE employee_no = ? AND pwd = ? ORDER BY idx"),
            {employeeNo, password}};
}

std::optional<Member> gfMEMBER_CHECK(Database& db, const QString& employeeNo, const QString& password,
                                     const QString& location)
{
    BusyPointer busy(db.notifier());
    Rows rows;
    // A failed query returns the same empty result as a wrong password, so an attempt counts it as
    // a failed try.
    if (!db.OpenQuery(memberCheckQuery(employeeNo, password), rows)) {
        db.LogError({}, {}, location);
        return std::nullopt;
    }
    if (rows.isEmpty())
        return std::nullopt;
    return Member{CleanText(rows.value(0, QStringLiteral("employee_name"))),
                  CleanText(rows.value(0, QStringLiteral("emp_power")))};
}

// The code is upper-cased once here because attempt compares it with upper-cased input.
SignIn::SignIn(Database& db, SignInState& state, QString maintenanceCode, QString location)
    : m_db(db), m_state(state), m_maintenanceCode(maintenanceCode.toUpper()), m_location(std::move(location))
{
}

SignIn::Outcome SignIn::attempt(const QString& employeeNo, const QString& password)
{
    const QString number = CleanText(employeeNo.toUpper());
    const QString secret = CleanText(password.toUpper());

    // Without the empty check, two blank entries would equal a disabled code and sign in.
    if (!m_maintenanceCode.isEmpty() && number == m_maintenanceCode && secret == m_maintenanceCode) {
        std::array<QString, kLevels> everyLevel;
        everyLevel.fill(kMaintenanceLevel);
        signIn(number, Member{}, everyLevel);
        return Outcome::SignedIn;
    }
    const std::optional<Member> member = gfMEMBER_CHECK(m_db, number, secret, m_location);
    if (!member)
        return fail();
    signIn(number, *member, parseAuthority(member->power));
    return Outcome::SignedIn;
}

void SignIn::signIn(const QString& employeeNo, const Member& member, const std::array<QString, 7>& authority)
{
    ShowNotice(m_db.notifier(), member.name + QStringLiteral("님 확인되었습니다."));
    m_state.gAuthority = authority;
    m_state.gEmployeeNo = employeeNo;
    m_state.gEmployeeName = member.name;
}

SignIn::Outcome SignIn::fail()
{
    Notifier& notifier = m_db.notifier();
    // The counter starts at 1 and is raised after each reported failure, so the first two failures
    // show 1 and 2, and the third finds 3 here and ends the program.
    if (m_failedTry > 2) {
        notifier.message(kFailureTitle, QStringLiteral("비밀번호 3회 오류입니다. 프로그램을 종료합니다."),
                         Notifier::Icon::Error);
        m_db.close();
        return Outcome::EndProgram;
    }
    notifier.message(kFailureTitle,
                     QStringLiteral("로그인실패! (%1회) 다시 확인하여 주시기 바랍니다.").arg(m_failedTry),
                     Notifier::Icon::Information);
    ++m_failedTry;
    return Outcome::Failed;
}
