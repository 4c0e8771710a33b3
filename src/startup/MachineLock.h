#pragma once

#include <cstdint>
#include <string>

// A lock that every process of the PC shares, whichever user runs it, and that the operating
// system frees when the holding process ends, however it ends. Plain platform code: one source
// file per platform (MachineLock_unix.cpp, MachineLock_win.cpp).
namespace machinelock {

enum class Outcome {
    Taken,         // this process holds the lock
    HeldElsewhere, // another process holds it
    Unavailable,   // the system would not let this process make or test the lock
};

// Where the lock called `name` lives: a file in the machine's shared lock folder on Linux, a
// kernel object of the Global namespace (seen by every Windows session) on Windows. It depends on
// nothing of the user's session (home, temporary folder), so every user of the PC gets the same.
std::string location(const std::string& name);

// Tries the lock at `location` without waiting; when taken, `handle` holds it until release().
Outcome take(const std::string& location, std::intptr_t& handle);
void release(std::intptr_t handle);

} // namespace machinelock
