#pragma once

#include "data/Statement.h"
#include "terminal/SignInState.h"

#include <QString>

#include <array>
#include <optional>

class Database;

// The authority digit of each level A to G (index 0 = A) read from an employee's `emp_power`:
// pairs of a level letter and one digit. The pair count is half the length rounded half to even
// (5 characters: 2 pairs, 7 characters: 4 pairs, the last with an empty digit); a letter outside
// A to G leaves its pair without effect.
std::array<QString, 7> parseAuthority(const QString& empPower);

// The employee row of a number and password pair, both bound; the first by row number where the
// employee master holds the pair twice.
Statement memberCheckQuery(const QString& employeeNo, const QString& password);

// What the member check found of a signed-in employee.
struct Member {
    QString name;
    QString power;
};

// gfMEMBER_CHECK: the employee whose number and password are the pair; nothing when there is none
// or the query failed (the failure is logged a second time under `location`).
std::optional<Member> gfMEMBER_CHECK(Database& db, const QString& employeeNo, const QString& password,
                                     const QString& location);

// The login decision of the sign-in screen, without the screen: each attempt either signs in
// (sign-in state set, notice shown), counts a failure, or, at the third failure, closes the
// connection and asks the program to end. The maintenance code signs in without a database check;
// an empty code disables it.
class SignIn {
public:
    enum class Outcome { SignedIn, Failed, EndProgram };

    SignIn(Database& db, SignInState& state, QString maintenanceCode, QString location);

    // Both texts are taken upper-cased; messages go to the connection's notifier.
    Outcome attempt(const QString& employeeNo, const QString& password);

    // The number the next failure is reported with (1 when the screen opens).
    int failedTry() const { return m_failedTry; }

private:
    void signIn(const QString& employeeNo, const Member& member, const std::array<QString, 7>& authority);
    Outcome fail();

    Database& m_db;
    SignInState& m_state;
    QString m_maintenanceCode;
    QString m_location;
    int m_failedTry = 1;
};
