#include "startup/ConsoleNotifier.h"

#include <cstdio>

void ConsoleNotifier::message(const QString& title, const QString& text, Icon)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}
