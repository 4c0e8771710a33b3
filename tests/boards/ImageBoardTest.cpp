#include "boards/ImageBoard.h"

#include "boards/frm_S_ImgSHow_Two.h"
#include "data/DemoProductPicture.h"
#include "data/SqlServerDialect.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/TsqlCheck.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kRunningPart = QStringLiteral("86511-AA000"); // today's order 002, running on R002
const QString kOtherPart = QStringLiteral("86611-AA000");   // a product without a picture file
const QString kConnectionError =
    QStringLiteral("이미지 연결중에 오류가 발생하였습니다.\n이미지 로더 화면을 다시 켜주시기 바랍니다.");

// A part number is a file name only as it stands: anything that would reach outside the picture
// folder gives the fallback picture.
TEST(ImageBoardPictureName, UnsafePartNumbersNameNoFile)
{
    const QString folder = QStringLiteral("/srv/img");
    const struct {
        QString partNo;
        QString path;
    } cases[] = {
        {QStringLiteral("86511-AA000"), QStringLiteral("/srv/img/86511-AA000.jpg")},
        {QStringLiteral("86511-AA000   "), QStringLiteral("/srv/img/86511-AA000.jpg")},
        {QStringLiteral("리어 범퍼 #2"), QStringLiteral("/srv/img/리어 범퍼 #2.jpg")},
        {QStringLiteral("../86511-AA000"), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("86511..AA000"), QString()},
        {QStringLiteral("sub/86511"), QString()},
        {QStringLiteral("/etc/passwd"), QString()},
        {QStringLiteral("sub\\86511"), QString()},
        {QStringLiteral("\\\\server\\share\\86511"), QString()},
        {QStringLiteral("C:86511"), QString()},
        {QStringLiteral("C:\\img\\86511"), QString()},
        {QStringLiteral("86511") + QChar(u'\0') + QStringLiteral("x"), QString()},
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(productPicturePath(folder, c.partNo), c.path) << c.partNo.toStdString();
    EXPECT_EQ(productPicturePath(QStringLiteral("\\\\10.20.1.31\\c$\\img\\"), kRunningPart),
              QStringLiteral("\\\\10.20.1.31\\c$\\img\\86511-AA000.jpg"));
}

TEST(ImageBoardPictureName, DefaultFolderPerPlatform)
{
    EXPECT_EQ(defaultImageFolder(QStringLiteral("C:/VELK"), QStringLiteral("10.20.1.31"), true),
              QStringLiteral("\\\\10.20.1.31\\c$\\img\\"));
    EXPECT_EQ(defaultImageFolder(QStringLiteral("/opt/velk"), QStringLiteral("10.20.1.31"), false),
              QStringLiteral("/opt/velk/img"));
}

TEST(ImageBoardQuery, ParsesAsTsql)
{
    EXPECT_TRUE(isStrictTsql(StatementList{imageBoardQuery(SqlServerDialect(), QStringLiteral("10.20.1.31"))}));
}

// A notifier whose "연결오류" box stays open while the board's timers go on, as a real modal box
// does: the refresh that comes meanwhile runs inside the box.
class ModalNotifier final : public Notifier {
public:
    void message(const QString& title, const QString& text, Icon) override
    {
        shown << title + u'|' + text;
        if (whileOpen && title == QStringLiteral("연결오류") && !m_inside) {
            m_inside = true;
            whileOpen();
            m_inside = false;
        }
    }
    bool askRetry(const QString&, const QString&) override { return false; }
    void setBusy(bool) override {}
    QStringList shown;
    std::function<void()> whileOpen;

private:
    bool m_inside = false;
};

class ImageBoardScreen : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        QDir(home.path()).mkpath(QStringLiteral("img"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(MES_SHIPPED_PLACEHOLDER), fallbackFile()));
        ASSERT_TRUE(drawProductPicture(pictureFile(kRunningPart), kRunningPart, QStringLiteral("프론트 범퍼 커버")));
    }

    QString fallbackFile() const { return QDir(home.path()).filePath(QStringLiteral("img/no_photo.gif")); }
    QString pictureFolder() const { return QDir(home.path()).filePath(QStringLiteral("pictures")); }
    QString pictureFile(const QString& partNo) const { return QDir(pictureFolder()).filePath(partNo + ".jpg"); }
    ImageBoardFiles files() const { return {home.path(), pictureFolder(), kIp}; }

    static QImage shown(const frm_S_ImgSHow_Two& board)
    {
        return board.findChild<ProductPicture*>(QStringLiteral("imgProduct"))->picture().toImage();
    }
    static QImage fileImage(const QString& file) { return QPixmap(file).toImage(); }
    static void tick(frm_S_ImgSHow_Two& board, int times)
    {
        auto* timer = board.findChild<QTimer*>(QStringLiteral("Timer1"));
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }
    bool setRunningPart(const QString& partNo)
    {
        return exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET pumbun = ? WHERE Real_Jakup = ? AND end_yn = ?"),
                    {partNo, QStringLiteral("1"), QStringLiteral("2")});
    }

    QTemporaryDir home;
};

TEST_P(ImageBoardScreen, ShowsTheRunningProductAfterTenSeconds)
{
    frm_S_ImgSHow_Two board(terminal.db, terminal.notifier, terminal.clock, files());
    EXPECT_EQ(board.windowTitle(), QStringLiteral("이미지 로더 2"));
    auto* progress = board.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    auto* timer = board.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(progress && timer);
    EXPECT_EQ(timer->interval(), 100);
    const QImage product = fileImage(pictureFile(kRunningPart));
    const QImage fallback = fileImage(fallbackFile());
    ASSERT_FALSE(product.isNull());
    ASSERT_FALSE(fallback.isNull()) << "the shipped placeholder is a picture Qt reads";

    EXPECT_EQ(shown(board), fallback) << "until the first look";
    tick(board, 99);
    EXPECT_EQ(progress->value(), 99);
    EXPECT_EQ(shown(board), fallback);
    tick(board, 1);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_EQ(shown(board), product);

    // Another product runs now, one without a picture file.
    ASSERT_TRUE(setRunningPart(kOtherPart));
    tick(board, 100);
    EXPECT_EQ(shown(board), fallback);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    QMetaObject::invokeMethod(board.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout", Qt::DirectConnection);
    EXPECT_EQ(board.findChild<QLabel*>(QStringLiteral("lblDate"))->text(), QStringLiteral("2026-12-15"));
    EXPECT_EQ(board.findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral("09:30:00"));
}

// The part numbers come from a database other systems write: one that names a file elsewhere
// never reaches the file system, even when that file exists.
TEST_P(ImageBoardScreen, PartNumbersThatAreNoFileNamesShowTheFallback)
{
    ASSERT_TRUE(drawProductPicture(QDir(home.path()).filePath(QStringLiteral("secret.jpg")), QStringLiteral("X"),
                                   QStringLiteral("다른 폴더")));
    frm_S_ImgSHow_Two board(terminal.db, terminal.notifier, terminal.clock, files());
    const QImage fallback = fileImage(fallbackFile());
    for (const QString& partNo : {QStringLiteral("../secret"), QDir(home.path()).filePath(QStringLiteral("secret"))}) {
        board.lsQuery();
        EXPECT_EQ(shown(board), fileImage(pictureFile(kRunningPart)));
        ASSERT_TRUE(setRunningPart(partNo));
        board.lsQuery();
        EXPECT_EQ(shown(board), fallback) << partNo.toStdString();
        ASSERT_TRUE(setRunningPart(kRunningPart));
    }
}

// Two orders marked to be shown run on one of its machines (another system left the older one
// marked): the latest order decides, on every engine.
TEST_P(ImageBoardScreen, OfTwoMarkedOrdersTheLatestIsShown)
{
    ASSERT_TRUE(drawProductPicture(pictureFile(kOtherPart), kOtherPart, QStringLiteral("리어 범퍼 커버")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, equipment_code, pumbun, end_yn,"
                                    " Real_Jakup, order_qty) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {QStringLiteral("20261215099"), QStringLiteral("20261215099001"), QStringLiteral("R002"),
                      kOtherPart, QStringLiteral("2"), QStringLiteral("1"), 100}));
    frm_S_ImgSHow_Two board(terminal.db, terminal.notifier, terminal.clock, files());
    board.lsQuery();
    EXPECT_EQ(shown(board), fileImage(pictureFile(kOtherPart)));
}

TEST_P(ImageBoardScreen, NoRunningOrderOnItsMachinesShowsTheFallback)
{
    frm_S_ImgSHow_Two board(terminal.db, terminal.notifier, terminal.clock, files());
    board.lsQuery();
    ASSERT_EQ(shown(board), fileImage(pictureFile(kRunningPart)));
    // The order is no longer the one the board follows.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET Real_Jakup = ? WHERE pumbun = ?"),
                     {QStringLiteral("0"), kRunningPart}));
    board.lsQuery();
    EXPECT_EQ(shown(board), fileImage(fallbackFile()));

    // Another display PC's board: its machines run nothing.
    frm_S_ImgSHow_Two elsewhere(terminal.db, terminal.notifier, terminal.clock,
                                {home.path(), pictureFolder(), QStringLiteral("10.20.1.99")});
    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET Real_Jakup = ? WHERE pumbun = ?"),
                     {QStringLiteral("1"), kRunningPart}));
    elsewhere.lsQuery();
    EXPECT_EQ(shown(elsewhere), fileImage(fallbackFile()));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A failed look says "연결오류" and the cycle goes on: once the query works again, the picture is
// back. A refresh that fails while the box is still open puts no second box over it.
TEST_P(ImageBoardScreen, AFailedLookSaysSoOnceAndTheNextOneShowsThePictureAgain)
{
    ModalNotifier boxes;
    frm_S_ImgSHow_Two board(terminal.db, boxes, terminal.clock, files());
    board.lsQuery();
    ASSERT_EQ(shown(board), fileImage(pictureFile(kRunningPart)));

    ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE B_EQUIPMENT RENAME TO B_EQUIPMENT_AWAY")));
    int refreshesWhileOpen = 0;
    boxes.whileOpen = [&] {
        tick(board, 100);
        ++refreshesWhileOpen;
    };
    tick(board, 100);
    EXPECT_EQ(refreshesWhileOpen, 1) << "the cycle went on under the box";
    EXPECT_EQ(boxes.shown.filter(QStringLiteral("연결오류|")),
              QStringList{QStringLiteral("연결오류|") + kConnectionError})
        << boxes.shown.join(u'\n').toStdString();
    EXPECT_EQ(shown(board), fileImage(pictureFile(kRunningPart))) << "the picture stays while the look fails";
    EXPECT_EQ(board.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->palette().color(QPalette::Highlight),
              QColor(255, 0, 0));

    boxes.whileOpen = nullptr;
    ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE B_EQUIPMENT_AWAY RENAME TO B_EQUIPMENT")));
    ASSERT_TRUE(setRunningPart(kOtherPart));
    ASSERT_TRUE(drawProductPicture(pictureFile(kOtherPart), kOtherPart, QStringLiteral("리어 범퍼 커버")));
    const qsizetype boxesBefore = boxes.shown.size();
    tick(board, 100);
    EXPECT_EQ(shown(board), fileImage(pictureFile(kOtherPart)));
    EXPECT_EQ(boxes.shown.size(), boxesBefore);
}

// The server goes away under a running image board: it says "연결오류", keeps trying at each look,
// and shows the running product again once the server is back.
TEST(ImageBoardPostgres, FindsTheServerAgainByItself)
{
    const std::optional<TestServerSwitch> server = TestServerSwitch::whenRunAlone();
    if (!server)
        GTEST_SKIP() << "runs alone (ctest entry tests_boards_server_restart) with the server test.sh started";
    const QString ip = QStringLiteral("127.0.0.1");
    TestDatabase database(DbEngine::Postgres);
    TestTerminal display{database};
    ASSERT_TRUE(createSchema(display.db));
    ASSERT_TRUE(seedDemoPlant(display.db, {ip, display.clock.today()}));
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("img"));
    ASSERT_TRUE(drawProductPicture(QDir(folder).filePath(kRunningPart + ".jpg"), kRunningPart, QStringLiteral("A")));
    ASSERT_TRUE(drawProductPicture(QDir(folder).filePath(kOtherPart + ".jpg"), kOtherPart, QStringLiteral("B")));

    frm_S_ImgSHow_Two board(display.db, display.notifier, display.clock, {home.path(), folder, ip});
    const auto shownImage = [&] {
        return board.findChild<ProductPicture*>(QStringLiteral("imgProduct"))->picture().toImage();
    };
    board.lsQuery();
    ASSERT_EQ(shownImage(), QPixmap(QDir(folder).filePath(kRunningPart + ".jpg")).toImage());

    ASSERT_TRUE(server->stop());
    board.lsQuery();
    EXPECT_TRUE(display.notifier.texts().contains(kConnectionError));
    const qsizetype boxes = display.notifier.shown.size();
    board.lsQuery();
    EXPECT_EQ(display.notifier.shown.size(), boxes + 1) << "each failed look says so again, quietly otherwise";
    EXPECT_EQ(display.notifier.shown.last().text, kConnectionError);

    ASSERT_TRUE(server->start());
    TestTerminal office{database};
    ASSERT_TRUE(office.db.ExecSql({QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET pumbun = ? WHERE Real_Jakup = ?"),
                                   {kOtherPart, QStringLiteral("1")}},
                                  {}));
    board.lsQuery();
    EXPECT_EQ(shownImage(), QPixmap(QDir(folder).filePath(kOtherPart + ".jpg")).toImage());
    EXPECT_EQ(display.notifier.shown.size(), boxes + 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ImageBoardScreen, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
