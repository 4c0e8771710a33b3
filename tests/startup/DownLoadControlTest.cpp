/*
 * Drives a download control through complete, cancelled, resumed, refused and paused transfers,
 * and checks the events it raises and the bytes it leaves on disk. Tables of plain inputs and
 * texts cover the rate, time, percentage and path helpers first. The transfer tests share one HTTP
 * server, while the folder, question asker, control and event recorder are fresh for each test.
 * GetFileInformation normally runs first, because DownLoad and DLResume rely on the size and
 * resume support it reads. The calls return once the transfer has ended, so results are checked
 * right after them, and handlers and timers act while a call is still running.
 */
#include "startup/DownLoadControl.h"

#include "DownLoadRecorder.h"
#include "HttpTestServers.h"
#include "startup/DownLoadTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace std::chrono_literals;

TEST(DownLoadTexts, RateText)
{
    const struct {
        double rate;
        const char* text;
    } cases[] = {
        {0, "0 Bytes/S"},       {0.5, "0 Bytes/S"},     {1.5, "2 Bytes/S"}, {512.4, "512 Bytes/S"},
        {1023, "1023 Bytes/S"}, {1023.5, ""},           {1024, "1 KB/S"},   {1536, "1.5 KB/S"},
        {10342.4, "10.1 KB/S"}, {1048575, "1024 KB/S"}, {2 * 1048576, ""},  {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(downloadtext::rateText(c.rate), QString::fromUtf8(c.text)) << c.rate;
}

// Hours are not wrapped into days, and seconds are dropped once hours appear: 90061 is 25 * 3600 +
// 61, which reads 25 hr 1 min. A negative or infinite estimate gives an empty text instead of a
// number.
TEST(DownLoadTexts, TimeText)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0 sec"},
        {42.4, "42 sec"},
        {59, "59 sec"},
        {59.5, "0 hr 1 min"},
        {60, "1 min 0 sec"},
        {200, "3 min 20 sec"},
        {3599, "59 min 59 sec"},
        {3600, "1 hr 0 min"},
        {3900, "1 hr 5 min"},
        {90061, "25 hr 1 min"},
        {-3, ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(downloadtext::timeText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

// The two halves need each other: 12.5 goes down to 12 and 37.5 goes up to 38, so neither plain
// rounding up nor plain rounding down passes both.
TEST(DownLoadTexts, PercentDoneRoundsHalvesToEven)
{
    EXPECT_EQ(downloadtext::percentDone(50, 200), 25);
    EXPECT_EQ(downloadtext::percentDone(1, 8), 12); // 12.5
    EXPECT_EQ(downloadtext::percentDone(3, 8), 38); // 37.5
    EXPECT_EQ(downloadtext::percentDone(307200, 307200), 100);
    EXPECT_EQ(downloadtext::percentDone(1024, 0), std::nullopt) << "no size, no percentage";
}

// The extension is swapped only when the last segment of the URL and the file name of the save
// location both have one. The dots in the folders v1.2 and a.b are there to catch a search for the
// last dot in the whole string, which would cut a path in the middle.
TEST(DownLoadTexts, KeepTypePath)
{
    const struct {
        const char* url;
        const char* saveLocation;
        const char* target;
    } cases[] = {
        {"http://upd/PXL/no_photo.gif", "/tmp/File1.tmp", "/tmp/File1.gif"},
        {"http://upd/PXL/photo.jpeg", "C:\\File1.tmp", "C:\\File1.jpeg"},
        {"http://upd/PXL/readme", "/tmp/File1.tmp", "/tmp/File1.tmp"},
        {"http://upd/PXL/no_photo.gif", "/tmp/v1.2/File1", "/tmp/v1.2/File1"},
        {"http://upd/a.b/readme", "/tmp/File1.tmp", "/tmp/File1.tmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(downloadtext::keepTypePath(QString::fromUtf8(c.url), QString::fromUtf8(c.saveLocation)),
                  QString::fromUtf8(c.target))
            << c.url << " " << c.saveLocation;
}

// Small against the 307200 byte sample, so that one download takes many reads and can be cancelled
// or paused between them.
constexpr int kChunk = 8192;
// Differs from the sample file, so a comparison shows whether the target was replaced or left
// alone.
const QByteArray kOldPicture = QByteArrayLiteral("GIF89a the old placeholder picture");

// Members are built in the order they are declared: the control needs the asker, and the recorder
// needs the control. They are destroyed in reverse, so keep this order when adding a member.
class DownLoadTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one running server and the
    // two files put on it.
    static void SetUpTestSuite()
    {
        server = new NginxServer;
        server->put(QStringLiteral("/PXL/no_photo.gif"), source());
        server->put(QStringLiteral("/PXL/empty.gif"), {});
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so a server that did not
        // start is reported with its reason and not as a string of failed downloads.
        ASSERT_TRUE(server->running()) << qPrintable(server->problem());
        dn.setCHUNK(kChunk);
        dn.setSaveLocation(target());
        dn.setUrl(server->url(QStringLiteral("/PXL/no_photo.gif")));
    }

    // Built at the first call and then reused, so the bytes served and the bytes compared are the
    // same 307200.
    static const QByteArray& source()
    {
        static const QByteArray bytes = sampleFile(300 * 1024);
        return bytes;
    }
    QString target() const { return folder.filePath(QStringLiteral("no_photo.gif")); }
    // Asks the control's own function for the name, so the tests look for the partial file where
    // the control keeps it.
    QString partial() const { return DownLoadControl::partialPath(target()); }

    // Static because it outlives the fixture object, which googletest creates anew for each test.
    static inline NginxServer* server = nullptr;
    QTemporaryDir folder;
    ScriptedAsker asker;
    DownLoadControl dn{asker};
    DownLoadRecorder recorder{dn};
};

TEST_F(DownLoadTest, FullDownloadRaisesItsEventsInOrderAndWritesTheSameBytes)
{
    // Fills in size, existence and resume support from the headers; the checks below come before
    // DownLoad because these values must be known by then.
    dn.GetFileInformation();
    EXPECT_EQ(dn.FileSize(), source().size());
    EXPECT_TRUE(dn.FileExists());
    EXPECT_TRUE(dn.ResumeSupported());
    EXPECT_TRUE(dn.AResume());
    dn.DownLoad();

    // The number of reads is counted, not fixed, since the network may deliver less than a chunk
    // at a time. The lower bound is 307200 / 8192 = 37 in whole numbers.
    const qsizetype reads = recorder.received.size();
    EXPECT_GE(reads, source().size() / kChunk) << "read in CHUNK-sized pieces";
    QStringList expected = {
        QStringLiteral("StatusChange:Initiating Connection."),
        QStringLiteral("StatusChange:Connection Accepted, Retrieving File Information."),
        QStringLiteral("StatusChange:Retrieving File Information Complete!"),
        QStringLiteral("StatusChange:Opening %1 For DATA Input.").arg(target()),
    };
    // Each read raises the same five events in this order, so the expected list grows with the
    // number of reads that took place.
    for (qsizetype read = 0; read < reads; ++read)
        expected << QStringLiteral("Rate") << QStringLiteral("TimeLeft") << QStringLiteral("RecievedBytes")
                 << QStringLiteral("Percent") << QStringLiteral("StatusChange:Recieving File, Inputting DATA to File.");
    expected << QStringLiteral("DLComplete") << QStringLiteral("StatusChange:Download Successful!");
    EXPECT_EQ(recorder.events, expected);

    // The received count is a running total, not the size of one read: it must not fall, and it
    // ends at the file size.
    EXPECT_EQ(recorder.received.last(), source().size());
    EXPECT_TRUE(std::is_sorted(recorder.received.begin(), recorder.received.end()));
    EXPECT_TRUE(std::is_sorted(recorder.percents.begin(), recorder.percents.end()));
    EXPECT_EQ(recorder.percents.last(), 100);
    EXPECT_EQ(fileBytes(target()), source());
    EXPECT_FALSE(QFile::exists(partial())) << "the partial file became the target";
    EXPECT_FALSE(dn.InDL());
}

// Cancelled part-way, the old picture stays and the partial file keeps what arrived; DLResume
// continues it with a range request, or starts it afresh where the server ignores ranges and sends
// the whole file again (appending that would double the picture's beginning).
TEST_F(DownLoadTest, CancelledDownloadResumesToTheSameBytes)
{
    const struct {
        const char* name;
        const char* path;
        bool serverSendsTheRest;
    } cases[] = {
        {"ranges", "/PXL/no_photo.gif", true},
        {"no ranges", "/norange/PXL/no_photo.gif", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target(), kOldPicture);
        dn.setUrl(server->url(QString::fromUtf8(c.path)));
        recorder.clear();
        // Cancels from inside the progress event, while DownLoad is still running. With full
        // chunks the limit of 102400 bytes is passed at the 13th read, at 106496 bytes.
        recorder.onReceived = [this](qint64 bytes) {
            if (bytes >= 100 * 1024)
                dn.Cancel();
        };
        dn.GetFileInformation();
        dn.DownLoad();
        EXPECT_EQ(recorder.codes, QList<int>{4});
        EXPECT_EQ(recorder.statuses.last(), QStringLiteral("Cancelled."));
        EXPECT_FALSE(recorder.completed());
        EXPECT_FALSE(dn.InDL());
        // The cancel flag is down again once DownLoad has returned, so the DLResume below does not
        // start with a cancel pending.
        EXPECT_FALSE(dn.CCancel());
        EXPECT_EQ(fileBytes(target()), kOldPicture) << "the target is untouched until the file is whole";
        // Taken before the resume, which uses the partial file up. At least the 102400 bytes that
        // triggered the cancel must be there, and less than the whole file, or there would be
        // nothing left to resume.
        const qint64 kept = QFileInfo(partial()).size();
        EXPECT_GE(kept, 100 * 1024);
        EXPECT_LT(kept, source().size());

        recorder.clear();
        // Left in place, the handler would cancel the resumed download as well as soon as its
        // count reached 100 KB.
        recorder.onReceived = nullptr;
        dn.DLResume();
        EXPECT_TRUE(recorder.completed()) << recorder.events.join(u'\n').toStdString();
        EXPECT_EQ(fileBytes(target()), source());
        EXPECT_FALSE(QFile::exists(partial()));
        ASSERT_FALSE(recorder.received.isEmpty());
        // The first count after the resume shows which way was taken: above the kept size when the
        // server sent the rest, at most one chunk when the file was started again from byte 0.
        if (c.serverSendsTheRest)
            EXPECT_GT(recorder.received.first(), kept) << "counted on the bytes already there";
        else
            EXPECT_LE(recorder.received.first(), kChunk) << "started afresh";
        EXPECT_EQ(recorder.received.last(), source().size());
        EXPECT_EQ(recorder.percents.last(), 100);
    }
}

TEST_F(DownLoadTest, ResumeWithoutPartialFileOrSupport)
{
    // Both conditions fail here, no partial file and no headers read, and code 6 is the one
    // raised: the partial file is checked before resume support.
    dn.DLResume();
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("DLError:Resume File Not Found!"), QStringLiteral("DLECode:6"),
                           QStringLiteral("StatusChange:Resume File Not Found, Aborting Download!")}));

    recorder.clear();
    // Any partial file gets past the first check, so the second call reaches code 7.
    writeFile(partial(), source().left(1000));
    dn.DLResume();
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("DLError:Resume Not Supported!"), QStringLiteral("DLECode:7"),
                           QStringLiteral("StatusChange:Resume NotSupported, Aborting Download!")}))
        << "no headers read yet: nothing says the server can resume";
}

// Only the 404 reply clears FileExists; a 401 or 403 means the file is there but not to be had.
// The order of the three events differs between the missing and the refused file, and the lists
// pin it.
TEST_F(DownLoadTest, RefusedOrMissingFile)
{
    const struct {
        const char* path;
        QStringList events;
        bool fileExists;
    } cases[] = {
        {"/PXL/missing.gif",
         {QStringLiteral("DLError:File Not Found!"), QStringLiteral("StatusChange:File Not Found!"),
          QStringLiteral("DLECode:2")},
         false},
        {"/private/no_photo.gif",
         {QStringLiteral("StatusChange:Unauthorized Access, Download Terminated!"), QStringLiteral("DLECode:401"),
          QStringLiteral("DLError:Unauthorized Access!")},
         true},
        {"/secret/no_photo.gif",
         {QStringLiteral("StatusChange:Access Denied, Download Terminated!"), QStringLiteral("DLECode:403"),
          QStringLiteral("DLError:Access Denied!")},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(target(), kOldPicture);
        dn.setUrl(server->url(QString::fromUtf8(c.path)));
        recorder.clear();
        dn.GetFileInformation();
        // Skips the two events raised ahead of the outcome, which in a full download are the
        // connection statuses.
        EXPECT_EQ(recorder.events.mid(2), c.events);
        EXPECT_EQ(dn.FileExists(), c.fileExists);
        EXPECT_EQ(dn.FileSize(), 0);
        EXPECT_FALSE(dn.ResumeSupported());

        recorder.clear();
        // Downloading despite the failed header request must end in code 1 and leave the existing
        // picture as it was.
        dn.DownLoad();
        EXPECT_EQ(recorder.codes, QList<int>{1}) << "nothing to read";
        EXPECT_EQ(fileBytes(target()), kOldPicture);
    }
}

// The server's file is empty: its size is no base for a percentage, and the download fails.
TEST_F(DownLoadTest, EmptyFileCannotBeDownloaded)
{
    dn.setUrl(server->url(QStringLiteral("/PXL/empty.gif")));
    dn.GetFileInformation();
    EXPECT_TRUE(dn.FileExists());
    EXPECT_EQ(dn.FileSize(), 0);
    recorder.clear();
    dn.DownLoad();
    // The list is complete: there is no status for opening the target, so the download gives up
    // before that step.
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("DLError:Error Downloading File from : ") + dn.Url(),
                                            QStringLiteral("StatusChange:Download Aborted Due To Error In Download!"),
                                            QStringLiteral("DLECode:1")}));
    EXPECT_FALSE(QFile::exists(target()));
}

// A connection that ends before the announced length is a broken picture, not a download.
TEST_F(DownLoadTest, BodyEndingShortIsAnErrorAndTheTargetStays)
{
    // The header announces 1000 bytes but the body has 600, so the end of the connection comes 400
    // bytes early.
    CannedHttpServer shortServer(
        {"HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\nContent-Length: 1000\r\n\r\n" + source().left(600)});
    writeFile(target(), kOldPicture);
    dn.setUrl(shortServer.url(QStringLiteral("/PXL/no_photo.gif")));
    dn.GetFileInformation();
    EXPECT_EQ(dn.FileSize(), 1000);
    dn.DownLoad();
    EXPECT_FALSE(recorder.completed());
    EXPECT_EQ(recorder.codes, QList<int>{1});
    EXPECT_EQ(recorder.statuses.last(), QStringLiteral("Download Aborted Due To Error In Download!"));
    EXPECT_EQ(fileBytes(target()), kOldPicture);
    EXPECT_EQ(fileBytes(partial()), source().left(600)) << "what arrived is kept for a resume";
}

// The rest of the file comes in chunks without a length and its connection ends cleanly: only the
// size announced for the whole file tells a whole picture from a short one.
TEST_F(DownLoadTest, ResumedBodyIsCheckedAgainstTheAnnouncedSize)
{
    const QByteArray whole = source().left(3000);
    const struct {
        const char* name;
        qsizetype restSent;
        bool complete;
    } cases[] = {
        {"whole rest", 2000, true},
        {"500 bytes short", 1500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts where the 1000 byte partial file ends. With 2000 bytes sent the total is 3000 and
        // complete; with 1500 it stops at 2500.
        const QByteArray rest = whole.mid(1000, c.restSent);
        // The first reply answers the header request and the second the resume. In the chunked
        // body the size is written in hexadecimal, 7d0 for 2000 bytes, and the zero chunk ends it
        // properly even when bytes are missing, so the transfer itself reports no error.
        CannedHttpServer canned({"HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + whole,
                                 "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 1000-2999/3000\r\n"
                                 "Transfer-Encoding: chunked\r\n\r\n" +
                                     QByteArray::number(rest.size(), 16) + "\r\n" + rest + "\r\n0\r\n\r\n"});
        writeFile(target(), kOldPicture);
        writeFile(partial(), whole.left(1000));
        recorder.clear();
        dn.setUrl(canned.url(QStringLiteral("/PXL/no_photo.gif")));
        dn.GetFileInformation();
        // The first reply has no Accept-Ranges header, yet resume must count as supported. Without
        // it DLResume would stop at code 7 and the checks below would say nothing about the size.
        ASSERT_TRUE(dn.ResumeSupported());
        dn.DLResume();
        EXPECT_EQ(recorder.completed(), c.complete);
        EXPECT_EQ(recorder.codes, c.complete ? QList<int>{} : QList<int>{1});
        EXPECT_EQ(fileBytes(target()), c.complete ? whole : kOldPicture);
        // On success the partial file has become the target and nothing is left to read. On
        // failure it holds the old 1000 bytes plus the 1500 that arrived.
        EXPECT_EQ(fileBytes(partial()), c.complete ? QByteArray() : whole.left(2500)) << "what arrived is kept";
    }
}

// Headers that do not describe a file to download: no length, an error page, a server that
// accepts the connection and never answers (held no longer than the transfer time-out).
TEST_F(DownLoadTest, UnusableHeadersGiveCode3)
{
    CannedHttpServer noLength({"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + source().left(600)});
    CannedHttpServer errorPage({"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\noops!"});
    CannedHttpServer silent({QByteArray()});
    const struct {
        const char* name;
        QString url;
    } cases[] = {
        {"no Content-Length", noLength.url(QStringLiteral("/PXL/no_photo.gif"))},
        {"error page", errorPage.url(QStringLiteral("/PXL/no_photo.gif"))},
        {"silent server", silent.url(QStringLiteral("/PXL/no_photo.gif"))},
    };
    // Keeps the silent server case short. The 5000 ms limit below is far above this, so a slow
    // machine passes while a call that ignores the time-out for long does not.
    dn.setTransferTimeout(300ms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        dn.setUrl(c.url);
        QElapsedTimer timer;
        timer.start();
        dn.GetFileInformation();
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(recorder.events.mid(2), (QStringList{QStringLiteral("DLError:Error Reading File Headers."),
                                                       QStringLiteral("StatusChange:Error Reading File Headers!"),
                                                       QStringLiteral("DLECode:3")}));
        EXPECT_EQ(dn.FileSize(), 0);
    }
}

TEST_F(DownLoadTest, KeepTypeGivesTheLocalFileTheRemoteExtension)
{
    // The save location ends in .tmp and the URL in .gif, so the file must appear as File1.gif and
    // nothing may be left under the name that was set.
    dn.setKeepType(true);
    dn.setSaveLocation(folder.filePath(QStringLiteral("File1.tmp")));
    dn.GetFileInformation();
    dn.DownLoad();
    EXPECT_TRUE(recorder.completed());
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("File1.gif"))), source());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("File1.tmp"))));
}

// Each case scripts the answers and lists the questions they must lead to. In the second, the user
// declines to overwrite, enters a blank (Error!), enters the same path (Try Again?, answered yes)
// and then another file. In the third, declining to try again means the same file is overwritten
// after all.
TEST_F(DownLoadTest, PromptOverwriteAsksThroughTheAsker)
{
    const QString other = folder.filePath(QStringLiteral("other.gif"));
    const struct {
        const char* name;
        // Answers to the yes/no questions Overwrite? and Try Again?, in the order they come up.
        QList<bool> yesNo;
        // Answers to the input box: an empty string is a blank entry, nullopt means the box was
        // cancelled, which ends the download with code 4.
        QList<std::optional<QString>> texts;
        QStringList titles;
        QString writtenTo; // empty: nothing written
    } cases[] = {
        {"overwrite", {true}, {}, {QStringLiteral("Overwrite?")}, target()},
        {"blank, same again, then another file",
         {false, true},
         {QString(), target(), other},
         {QStringLiteral("Overwrite?"), QStringLiteral("New File..."), QStringLiteral("Error!"),
          QStringLiteral("New File..."), QStringLiteral("Try Again?"), QStringLiteral("New File...")},
         other},
        {"same file kept",
         {false, false},
         {target()},
         {QStringLiteral("Overwrite?"), QStringLiteral("New File..."), QStringLiteral("Try Again?")},
         target()},
        {"input box cancelled",
         {false},
         {std::nullopt},
         {QStringLiteral("Overwrite?"), QStringLiteral("New File...")},
         {}},
    };
    const QMap<QString, QString> questionTexts = {
        {QStringLiteral("Overwrite?"), QStringLiteral("Would you like to overwrite the file at: %1 ?").arg(target())},
        {QStringLiteral("New File..."),
         QStringLiteral("Please type in a new file path and name.\nExample: C:\\File2.txt")},
        {QStringLiteral("Error!"), QStringLiteral("You didn't specify a file!")},
        {QStringLiteral("Try Again?"),
         QStringLiteral("You typed in the same file! Would you like type in a different file?")},
    };
    dn.setPromptOverwrite(true);
    // The save location is not set again between cases, yet the later questions must still name
    // target(): a path typed into the input box holds for that download and does not replace the
    // property.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target must exist for the overwrite question to come up, and the other file must be
        // gone so that a result of an earlier case is not taken for this one's.
        writeFile(target(), kOldPicture);
        QFile::remove(other);
        // Assigned in place because the control was built on this very object; a new asker
        // elsewhere would not reach it.
        asker = ScriptedAsker();
        asker.yesNo = c.yesNo;
        asker.texts = c.texts;
        recorder.clear();
        dn.GetFileInformation();
        dn.DownLoad();

        QStringList titles;
        // Each question is recorded as title, a bar, then the text. The title is the part before
        // the first bar and the text is everything after it.
        for (const QString& question : asker.asked) {
            titles << question.section(u'|', 0, 0);
            EXPECT_EQ(question.section(u'|', 1), questionTexts.value(titles.last())) << qPrintable(titles.last());
        }
        EXPECT_EQ(titles, c.titles);
        for (const QString& defaultAnswer : asker.defaults)
            EXPECT_EQ(defaultAnswer, target()) << "the old path is the default answer";

        EXPECT_EQ(recorder.completed(), !c.writtenTo.isEmpty());
        EXPECT_EQ(recorder.codes, c.writtenTo.isEmpty() ? QList<int>{4} : QList<int>{});
        EXPECT_EQ(fileBytes(target()), c.writtenTo == target() ? source() : kOldPicture);
        EXPECT_EQ(QFile::exists(other), c.writtenTo == other);
        if (QFile::exists(other)) {
            EXPECT_EQ(fileBytes(other), source());
        }
    }
}

TEST_F(DownLoadTest, PauseHoldsTheReadsUntilContinued)
{
    bool pausedOnce = false;
    // Pauses at the first read only; without the flag each later read would pause again and add
    // another 600 ms.
    recorder.onReceived = [&](qint64) {
        if (pausedOnce)
            return;
        pausedOnce = true;
        dn.Pause(true);
        // The timer fires while DownLoad is still waiting, which shows that events are handled
        // during a pause. It is also what ends the pause, as DownLoad would not return otherwise.
        // The captured locals stay valid because DownLoad has not returned yet.
        QTimer::singleShot(600ms, [&] {
            EXPECT_TRUE(dn.CPause());
            EXPECT_TRUE(dn.InDL());
            dn.Pause(false);
        });
    };
    dn.GetFileInformation();
    dn.DownLoad();
    EXPECT_TRUE(recorder.completed());
    EXPECT_EQ(fileBytes(target()), source());

    const qsizetype paused = recorder.events.indexOf(QStringLiteral("StatusChange:Paused."));
    const qsizetype unpaused = recorder.events.indexOf(QStringLiteral("StatusChange:Unpausing"));
    // indexOf gives -1 for a missing event, and the ranges cut out below would then mean nothing,
    // so the test stops here.
    ASSERT_GE(paused, 0);
    ASSERT_GT(unpaused, paused);
    // The range begins with the first Paused. event itself, so a count above 1 means it was raised
    // at least once more before the pause ended.
    EXPECT_GT(recorder.events.mid(paused, unpaused - paused).count(QStringLiteral("StatusChange:Paused.")), 1)
        << "raised again while it waits";
    EXPECT_FALSE(recorder.events.mid(paused, unpaused - paused).contains(QStringLiteral("RecievedBytes")));
}

TEST_F(DownLoadTest, OnlineCheckStopsAnOfflinePcAndNamesTheConnection)
{
    dn.setOnlineCheck(true);
    // A scripted probe makes the result independent of the network of the machine running the
    // test.
    dn.setConnectionProbe([](const QUrl&) { return ConnectionInfo{false, false, false, false}; });
    dn.GetFileInformation();
    const QStringList refused = {QStringLiteral("DLECode:5"), QStringLiteral("DLError:No Connection Found!"),
                                 QStringLiteral("StatusChange:Download aborted, no connection present!")};
    EXPECT_EQ(recorder.events, refused);
    EXPECT_EQ(asker.asked, QStringList{QStringLiteral(
                               "|You are not currently connected to the internet!\nThe download will be aborted!")});
    EXPECT_FALSE(dn.Connected());
    EXPECT_FALSE(dn.FileExists()) << "no request was sent";
    recorder.clear();
    // DownLoad makes the check itself and raises the same three events, so it does not depend on
    // the earlier refusal.
    dn.DownLoad();
    EXPECT_EQ(recorder.events, refused);

    recorder.clear();
    // The same control now finds a connection and goes on to a full download, so the refusal
    // leaves nothing behind. LAN and proxy are reported as two separate events, both ahead of the
    // first connection status.
    dn.setConnectionProbe([](const QUrl&) { return ConnectionInfo{true, false, true, true}; });
    dn.GetFileInformation();
    EXPECT_EQ(recorder.events.mid(0, 3), (QStringList{QStringLiteral("ConnectionState:Connected Via LAN."),
                                                      QStringLiteral("ConnectionState:Connected Through A Proxy."),
                                                      QStringLiteral("StatusChange:Initiating Connection.")}));
    EXPECT_TRUE(dn.Connected());
    dn.DownLoad();
    EXPECT_EQ(fileBytes(target()), source());
}

TEST_F(DownLoadTest, PropertyDefaults)
{
    ScriptedAsker quiet;
    // A control of its own, since SetUp has already changed the chunk size, save location and URL
    // of the fixture's.
    const DownLoadControl fresh(quiet);
    EXPECT_TRUE(fresh.Url().isEmpty());
#ifdef Q_OS_WIN
    EXPECT_EQ(fresh.SaveLocation(), QStringLiteral("C:\\File1.tmp"));
#else
    EXPECT_EQ(fresh.SaveLocation(), QDir::temp().filePath(QStringLiteral("File1.tmp")));
#endif
    EXPECT_EQ(fresh.CHUNK(), 1024);
    EXPECT_FALSE(fresh.KeepType() || fresh.OnlineCheck() || fresh.PromptOverwrite());
    EXPECT_EQ(fresh.FileSize(), 0);
    EXPECT_FALSE(fresh.FileExists() || fresh.ResumeSupported() || fresh.AResume() || fresh.Connected() ||
                 fresh.InDL() || fresh.CPause() || fresh.CCancel());
}

} // namespace
