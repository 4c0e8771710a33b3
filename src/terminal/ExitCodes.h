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
