#pragma once

// The codes the program ends with, each its own so that the plant's IT can tell the ends apart
// (README.md, "Run modes").
inline constexpr int kExitNormal = 0;
inline constexpr int kExitNoConnection = 1;
inline constexpr int kExitWrongArguments = 2;
inline constexpr int kExitAlreadyRunning = 3;
// The third failed sign-in: a wrong employee number or password three times.
inline constexpr int kExitSignInRefused = 4;
// --check-ledger found running balances that disagree with the movements.
inline constexpr int kExitLedgerMismatch = 5;
// The version check started the update program and this copy ended for it.
inline constexpr int kExitUpdateStarted = 6;
// The version check could not reach the update server, read the installed version or start the
// update program.
inline constexpr int kExitUpdateServerUnreachable = 7;
