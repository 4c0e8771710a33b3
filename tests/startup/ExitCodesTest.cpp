#include "terminal/ExitCodes.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <set>

namespace {

// Each way the program ends has a code of its own, and README.md's exit code line, which the
// plant's IT reads, names each code with its meaning.
TEST(ExitCodes, EachEndHasItsOwnCodeAndTheReadmeNamesIt)
{
    const struct {
        int code;
        const char* meaning;
    } ends[] = {
        {kExitNormal, "normal end"},
        {kExitNoConnection, "no database connection"},
        {kExitWrongArguments, "wrong arguments"},
        {kExitAlreadyRunning, "another copy is running"},
        {kExitSignInRefused, "sign-in refused"},
        {kExitLedgerMismatch, "ledger balances differ"},
        {kExitUpdateStarted, "update program started"},
        {kExitUpdateServerUnreachable, "update server unreachable"},
    };
    QFile readme(QStringLiteral(MES_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("Exit codes: ([^.]*)\\.")).match(text);
    ASSERT_TRUE(line.hasMatch());

    std::set<int> codes;
    for (const auto& end : ends) {
        EXPECT_TRUE(codes.insert(end.code).second) << end.meaning << " shares its code " << end.code;
        EXPECT_TRUE(line.captured(1).contains(QStringLiteral("%1 %2").arg(end.code).arg(QLatin1String(end.meaning))))
            << end.code << " " << end.meaning << " is not in: " << qPrintable(line.captured(1));
    }
}

} // namespace
