#pragma once

#include <QString>

#include <array>

// Who is signed in at this terminal, for the whole run. The employee number is the `user_id` of
// every row the terminal writes; empty when the list was reached through the plant selection.
struct SignInState {
    QString gEmployeeNo;   // upper case, at most 10 characters
    QString gEmployeeName; // empty for the maintenance login
    // Authority digit of each level A to G (index 0 = A); empty where the employee has none.
    std::array<QString, 7> gAuthority;
};
