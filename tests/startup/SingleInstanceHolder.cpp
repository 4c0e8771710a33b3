// Another copy of the terminal for the single-copy tests: takes the lock named by its argument
// (the terminal's own without one), prints "taken" or "refused", and keeps what it took until its
// standard input closes or it is killed.
#include "startup/SingleInstance.h"

#include <cstdio>

int main(int argc, char** argv)
{
    SingleInstance instance(argc > 1 ? QString::fromLocal8Bit(argv[1]) : SingleInstance::kTerminalLock);
    std::puts(instance.acquire() ? "taken" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
