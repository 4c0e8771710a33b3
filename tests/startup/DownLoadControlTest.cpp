/*
 * Runs the download control against local HTTP servers and compares the events it raises and the
 * bytes it leaves on disk with what is expected. A typical test sets the URL, lets
 * GetFileInformation read the headers, then calls DownLoad or DLResume; a resume depends on
 * headers read earlier, since they say whether the server supports it. One server with real files
 * is shared by the whole fixture, while canned servers give exact answers such as short bodies or
 * odd ranges. Between a cut and a resume, state lives in the partial file and its validator beside
 * the target, so the tests also check which files remain. The text helpers are checked first, from
 * tables of inputs and expected strings.
 */
#include "startup/DownLoadControl.h"

#include "DownLoadRecorder.h"
#include "HttpTestServers.h"
#include "startup/DownLoadTexts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using namespace std::chrono_literals;

TEST(DownLoadTexts, RateText)
{
    // The number is rounded after its unit is chosen: 1048575 is still below a megabyte, so it is
    // divided by 1024 and shows as 1024 KB/S. KB values keep one decimal at most, so 10342.4 /
    // 1024 = 10.0998 gives 10.1, while 1024 gives a plain 1. Halves of a byte go to the even
    // neighbour: 0.5 to 0 and 1.5 to 2. An empty text stands for a rate that is not shown, such as
    // a negative one.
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

TEST(DownLoadTexts, TimeText)
{
    // The two largest units are shown: 200 is 3 * 60 + 20, and from 3600 on the seconds are
    // dropped. Hours are not folded into days, so 90061 = 25 * 3600 + 61 reads 25 hr 1 min. 59.5
    // is pinned to the hour form, unlike 60. Negative and infinite times, which a rate of zero can
    // lead to, give an empty text.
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

// The two ties work as a pair: rounding halves up would turn 12.5 into 13, and cutting the
// fraction off would turn 37.5 into 37, so either change fails here.
TEST(DownLoadTexts, PercentDoneRoundsHalvesToEven)
{
    EXPECT_EQ(downloadtext::percentDone(50, 200), 25);
    EXPECT_EQ(downloadtext::percentDone(1, 8), 12); // 12.5
    EXPECT_EQ(downloadtext::percentDone(3, 8), 38); // 37.5
    EXPECT_EQ(downloadtext::percentDone(307200, 307200), 100);
    EXPECT_EQ(downloadtext::percentDone(1024, 0), std::nullopt) << "no size, no percentage";
}

TEST(DownLoadTexts, KeepTypePath)
{
    // The extension is taken from the last part of the URL and replaces the one in the last part
    // of the save location. If either of them has no extension, the location stays as it is. The
    // dots in the folder names v1.2 and a.b are there to catch a search for the last dot in the
    // whole string.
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

// Read size given to the controls. It also serves as a bound: a download begun afresh reports at
// most this many bytes first, while a resumed one starts above what was kept.
constexpr int kChunk = 8192;
// Written to the target before a download, so that a target touched too early or wrongly shows up
// as changed bytes.
const QByteArray kOldPicture = QByteArrayLiteral("GIF89a the old placeholder picture");

// GoogleTest builds a new fixture object for each test, so the folder, the control and the
// recorder start fresh every time. The server does not: a test that changes a file on it must put
// the old one back. Cases looped over inside one test share the control and the folder, and reset
// what they depend on themselves.
class DownLoadTest : public ::testing::Test {
protected:
    // Runs once before the first test of the fixture, so the server is started a single time. It
    // holds one normal file and one of zero length.
    static void SetUpTestSuite()
    {
        server = new NginxServer;
        server->put(QStringLiteral("/PXL/no_photo.gif"), source());
        server->put(QStringLiteral("/PXL/empty.gif"), {});
    }
    static void TearDownTestSuite()
    {
        delete server;
        // Cleared so that no dangling pointer outlives the suite; a repeated run sets it again in
        // SetUpTestSuite.
        server = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported with its own problem text and not as a row of failed downloads.
        ASSERT_TRUE(server->running()) << qPrintable(server->problem());
        dn.setCHUNK(kChunk);
        dn.setSaveLocation(target());
        dn.setUrl(server->url(QStringLiteral("/PXL/no_photo.gif")));
    }

    // Built on first use and kept, so the file on the server and the bytes compared later are the
    // same 300 * 1024 = 307200 bytes.
    static const QByteArray& source()
    {
        static const QByteArray bytes = sampleFile(300 * 1024);
        return bytes;
    }
    QString target() const { return folder.filePath(QStringLiteral("no_photo.gif")); }
    QString partial() const { return DownLoadControl::partialPath(target()); }
    // The files beside the target: none once a download has put its file in place.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }
    // A control of the program started again, for the same file.
    std::unique_ptr<DownLoadControl> restartedControl()
    {
        // Takes over the URL and the save location but nothing that `dn` holds in memory. Whatever
        // this control knows of the earlier download must come from the files in the folder, which
        // is what a restart leaves. The save location has to match, because the partial file's
        // path is derived from it.
        auto control = std::make_unique<DownLoadControl>(asker);
        control->setCHUNK(kChunk);
        control->setSaveLocation(target());
        control->setUrl(dn.Url());
        return control;
    }
    // Cuts the download of `dn` (cancelled once `bytes` have arrived): what arrived stays in the
    // partial file.
    void cutAt(qint64 bytes)
    {
        recorder.clear();
        // Runs from inside DownLoad, at a reported byte count. The comparison is >= because counts
        // move in read-sized steps: with full chunks and a cut at 102400, the counts pass 98304
        // and the cancel comes at 106496. Callers therefore read the partial file's size and do
        // not assume it.
        recorder.onReceived = [this, bytes](qint64 received) {
            if (received >= bytes)
                dn.Cancel();
        };
        dn.GetFileInformation();
        dn.DownLoad();
        // Without this the handler would cancel the resume of the same control as well, since its
        // first count already lies above the limit.
        recorder.onReceived = nullptr;
    }

    static inline NginxServer* server = nullptr;
    // The declaration order matters: the asker must exist before the control built on it, and the
    // control before its recorder. Destruction runs the other way, so the folder is removed last.
    QTemporaryDir folder;
    ScriptedAsker asker;
    DownLoadControl dn{asker};
    DownLoadRecorder recorder{dn};
};

// The recorder is not cleared between the two calls, so the list compared at the end covers the
// header request and the download together.
TEST_F(DownLoadTest, FullDownloadRaisesItsEventsInOrderAndWritesTheSameBytes)
{
    dn.GetFileInformation();
    EXPECT_EQ(dn.FileSize(), source().size());
    EXPECT_TRUE(dn.FileExists());
    EXPECT_TRUE(dn.ResumeSupported());
    EXPECT_TRUE(dn.AResume());
    dn.DownLoad();

    // The number of reads depends on how the data arrives, so it is taken from the run and only
    // bounded from below: 307200 / 8192 gives at least 37 in whole numbers. The expected list is
    // then built for that many reads.
    const qsizetype reads = recorder.received.size();
    EXPECT_GE(reads, source().size() / kChunk) << "read in CHUNK-sized pieces";
    QStringList expected = {
        QStringLiteral("StatusChange:Initiating Connection."),
        QStringLiteral("StatusChange:Connection Accepted, Retrieving File Information."),
        QStringLiteral("StatusChange:Retrieving File Information Complete!"),
        QStringLiteral("StatusChange:Opening %1 For DATA Input.").arg(target()),
    };
    // Each read raises these five events in this order; a changed order or a skipped event makes
    // the lists differ.
    for (qsizetype read = 0; read < reads; ++read)
        expected << QStringLiteral("Rate") << QStringLiteral("TimeLeft") << QStringLiteral("RecievedBytes")
                 << QStringLiteral("Percent") << QStringLiteral("StatusChange:Recieving File, Inputting DATA to File.");
    expected << QStringLiteral("DLComplete") << QStringLiteral("StatusChange:Download Successful!");
    EXPECT_EQ(recorder.events, expected);

    EXPECT_EQ(recorder.received.last(), source().size());
    // Checks that the counts never step back. Equal neighbours pass, which the percentages need: a
    // small read may leave the rounded value unchanged.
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
    // Both paths serve the same bytes; only the server's reaction to a range request differs. The
    // last field picks which first byte count the resume must show.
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
        // Put back for each case, since the case before has left the complete new file here.
        writeFile(target(), kOldPicture);
        dn.setUrl(server->url(QString::fromUtf8(c.path)));
        recorder.clear();
        recorder.onReceived = [this](qint64 bytes) {
            if (bytes >= 100 * 1024)
                dn.Cancel();
        };
        dn.GetFileInformation();
        dn.DownLoad();
        // Code 4 stands alone: a cancel is reported once and not also as a failed download.
        EXPECT_EQ(recorder.codes, QList<int>{4});
        EXPECT_EQ(recorder.statuses.last(), QStringLiteral("Cancelled."));
        EXPECT_FALSE(recorder.completed());
        EXPECT_FALSE(dn.InDL());
        // The cancel request must be used up by the time DownLoad returns, as DLResume is called
        // on this same control below.
        EXPECT_FALSE(dn.CCancel());
        EXPECT_EQ(fileBytes(target()), kOldPicture) << "the target is untouched until the file is whole";
        // Read before the resume, which moves the partial file away. It has to lie between the cut
        // and the full size, otherwise there would be nothing left to resume.
        const qint64 kept = QFileInfo(partial()).size();
        EXPECT_GE(kept, 100 * 1024);
        EXPECT_LT(kept, source().size());

        recorder.clear();
        recorder.onReceived = nullptr;
        // No new GetFileInformation here: the control resumes with what it learned from the
        // headers before the cut.
        dn.DLResume();
        EXPECT_TRUE(recorder.completed()) << recorder.events.join(u'\n').toStdString();
        EXPECT_EQ(fileBytes(target()), source());
        EXPECT_FALSE(QFile::exists(partial()));
        // Fatal, because first() and last() below must not be called on an empty list.
        ASSERT_FALSE(recorder.received.isEmpty());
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
    // Neither a partial file nor any header knowledge exists at this point, and code 6 is
    // expected, so the file is looked for before the resume support.
    dn.DLResume();
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("DLError:Resume File Not Found!"), QStringLiteral("DLECode:6"),
                           QStringLiteral("StatusChange:Resume File Not Found, Aborting Download!")}));

    recorder.clear();
    // With some partial file in place the first check passes and the second one, code 7, can be
    // reached.
    writeFile(partial(), source().left(1000));
    dn.DLResume();
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("DLError:Resume Not Supported!"), QStringLiteral("DLECode:7"),
                           QStringLiteral("StatusChange:Resume NotSupported, Aborting Download!")}))
        << "no headers read yet: nothing says the server can resume";
}

TEST_F(DownLoadTest, RefusedOrMissingFile)
{
    // The order of the events is part of the expectation: a missing file raises its error first
    // and its code last, while the two refusals start with the status. A refused file still counts
    // as existing; only the missing one does not.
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
        // Skips the two connection statuses raised before the answer is judged; they are covered
        // by the full list in the complete download test.
        EXPECT_EQ(recorder.events.mid(2), c.events);
        EXPECT_EQ(dn.FileExists(), c.fileExists);
        EXPECT_EQ(dn.FileSize(), 0);
        EXPECT_FALSE(dn.ResumeSupported());

        recorder.clear();
        // Called in spite of the failed header request, to show that the control reports code 1 by
        // itself and leaves the target alone.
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
    // An empty file has the same size as a refused one, 0, so FileExists is what tells them apart.
    EXPECT_EQ(dn.FileSize(), 0);
    recorder.clear();
    dn.DownLoad();
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("DLError:Error Downloading File from : ") + dn.Url(),
                                            QStringLiteral("StatusChange:Download Aborted Due To Error In Download!"),
                                            QStringLiteral("DLECode:1")}));
    EXPECT_FALSE(QFile::exists(target()));
}

// A connection that ends before the announced length is a broken picture, not a download.
TEST_F(DownLoadTest, BodyEndingShortIsAnErrorAndTheTargetStays)
{
    // Announces 1000 bytes, sends 600 and ends, so 400 are missing when the body stops.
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
// size announced for the whole file tells a whole picture from a short one. The partial file is one
// a cut download left, with the validator of the answer it began with.
TEST_F(DownLoadTest, ResumedBodyIsCheckedAgainstTheAnnouncedSize)
{
    const QByteArray whole = source().left(3000);
    // The partial file holds 1000 of 3000 bytes. A rest of 2000 completes it; a rest of 1500 ends
    // at 2500, which must count as an error although the transfer itself finished properly.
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
        const QByteArray rest = whole.mid(1000, c.restSent);
        // The first answer serves GetFileInformation, which learns the size 3000 and the entity
        // tag; the second serves the resume. Chunk sizes are written in hexadecimal, so 2000 goes
        // out as 7d0 and 1500 as 5dc, and the closing zero chunk makes both bodies well formed.
        // The range header promises 1000-2999 in both cases, so it does not give the short one
        // away.
        CannedHttpServer canned(
            {"HTTP/1.1 200 OK\r\nETag: \"v1\"\r\nContent-Length: 3000\r\n\r\n" + whole,
             "HTTP/1.1 206 Partial Content\r\nETag: \"v1\"\r\nContent-Range: bytes 1000-2999/3000\r\n"
             "Transfer-Encoding: chunked\r\n\r\n" +
                 QByteArray::number(rest.size(), 16) + "\r\n" + rest + "\r\n0\r\n\r\n"});
        writeFile(target(), kOldPicture);
        writeFile(partial(), whole.left(1000));
        // Must equal the entity tag in the canned answers, otherwise the partial file would not
        // count as the beginning of this file and the resume would not append to it.
        writeFile(DownLoadControl::validatorPath(target()), "\"v1\"");
        recorder.clear();
        dn.setUrl(canned.url(QStringLiteral("/PXL/no_photo.gif")));
        dn.GetFileInformation();
        ASSERT_TRUE(dn.ResumeSupported());
        dn.DLResume();
        EXPECT_EQ(recorder.completed(), c.complete);
        EXPECT_EQ(recorder.codes, c.complete ? QList<int>{} : QList<int>{1});
        EXPECT_EQ(fileBytes(target()), c.complete ? whole : kOldPicture);
        // In the complete case the partial file has become the target, so reading it gives no
        // bytes. In the short case it holds 1000 + 1500 = 2500.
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
    // Shortened so that the silent server fails quickly. The bound of 5000 ms in the loop is far
    // looser, to allow for a slow machine while still catching a call that hangs.
    dn.setTransferTimeout(300ms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        dn.setUrl(c.url);
        QElapsedTimer timer;
        timer.start();
        dn.GetFileInformation();
        EXPECT_LT(timer.elapsed(), 5000);
        // The three causes end in the same events, again after the two connection statuses.
        EXPECT_EQ(recorder.events.mid(2), (QStringList{QStringLiteral("DLError:Error Reading File Headers."),
                                                       QStringLiteral("StatusChange:Error Reading File Headers!"),
                                                       QStringLiteral("DLECode:3")}));
        EXPECT_EQ(dn.FileSize(), 0);
    }
}

TEST_F(DownLoadTest, KeepTypeGivesTheLocalFileTheRemoteExtension)
{
    // The URL ends in no_photo.gif, so File1.tmp is expected to be written as File1.gif. Only the
    // extension is taken over, not the remote name.
    dn.setKeepType(true);
    dn.setSaveLocation(folder.filePath(QStringLiteral("File1.tmp")));
    dn.GetFileInformation();
    dn.DownLoad();
    EXPECT_TRUE(recorder.completed());
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("File1.gif"))), source());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("File1.tmp"))));
}

TEST_F(DownLoadTest, PromptOverwriteAsksThroughTheAsker)
{
    const QString other = folder.filePath(QStringLiteral("other.gif"));
    // The answers are used up in the order of the questions. In the second case: no to
    // overwriting, a blank name brings the error box, the old path brings the question to try
    // again, yes, then the other file. A blank string is an answer, while nullopt means the box
    // was cancelled. Declining to try again keeps the old path, so the third case still writes to
    // the target.
    const struct {
        const char* name;
        QList<bool> yesNo;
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
    // Set once for all cases, like the save location: a file typed in for one case must not stick,
    // since the next case again expects to be asked about the original target.
    dn.setPromptOverwrite(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target(), kOldPicture);
        // Removed so that the file written by an earlier case cannot pass for this one's result.
        QFile::remove(other);
        // Assigned over the existing object, because the control was built on this very asker and
        // goes on asking it.
        asker = ScriptedAsker();
        asker.yesNo = c.yesNo;
        asker.texts = c.texts;
        recorder.clear();
        dn.GetFileInformation();
        dn.DownLoad();

        QStringList titles;
        // An entry is the title and the text joined by a bar. The title is the part before the
        // first bar, and everything after it is compared with the text that belongs to that title.
        for (const QString& question : asker.asked) {
            titles << question.section(u'|', 0, 0);
            EXPECT_EQ(question.section(u'|', 1), questionTexts.value(titles.last())) << qPrintable(titles.last());
        }
        EXPECT_EQ(titles, c.titles);
        for (const QString& defaultAnswer : asker.defaults)
            EXPECT_EQ(defaultAnswer, target()) << "the old path is the default answer";

        EXPECT_EQ(recorder.completed(), !c.writtenTo.isEmpty());
        // A cancelled input box is reported like a cancelled download, with code 4; the other
        // cases raise no code at all.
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
    // Limits the pause to the first read; otherwise each later read would pause the download
    // again.
    bool pausedOnce = false;
    recorder.onReceived = [&](qint64) {
        if (pausedOnce)
            return;
        pausedOnce = true;
        dn.Pause(true);
        // The timer can only fire if the control lets events run while it waits; without that the
        // pause would never end. The lambda uses locals and the fixture by reference, which holds
        // because DownLoad returns only after the download has been continued.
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
    ASSERT_GE(paused, 0);
    ASSERT_GT(unpaused, paused);
    // The slice runs from the first paused status up to the unpausing one, so it covers exactly
    // the wait. Within it the status must repeat and no byte count may appear.
    EXPECT_GT(recorder.events.mid(paused, unpaused - paused).count(QStringLiteral("StatusChange:Paused.")), 1)
        << "raised again while it waits";
    EXPECT_FALSE(recorder.events.mid(paused, unpaused - paused).contains(QStringLiteral("RecievedBytes")));
}

TEST_F(DownLoadTest, OnlineCheckStopsAnOfflinePcAndNamesTheConnection)
{
    dn.setOnlineCheck(true);
    // The probe is replaced, so the result does not depend on the network of the machine that runs
    // the test.
    dn.setConnectionProbe([](const QUrl&) { return ConnectionInfo{false, false, false, false}; });
    dn.GetFileInformation();
    const QStringList refused = {QStringLiteral("DLECode:5"), QStringLiteral("DLError:No Connection Found!"),
                                 QStringLiteral("StatusChange:Download aborted, no connection present!")};
    EXPECT_EQ(recorder.events, refused);
    // The entry starts with the bar because this message has an empty title.
    EXPECT_EQ(asker.asked, QStringList{QStringLiteral(
                               "|You are not currently connected to the internet!\nThe download will be aborted!")});
    EXPECT_FALSE(dn.Connected());
    EXPECT_FALSE(dn.FileExists()) << "no request was sent";
    recorder.clear();
    // The probe is asked here as well: DownLoad refuses with the same three events and does not
    // rely on the earlier check.
    dn.DownLoad();
    EXPECT_EQ(recorder.events, refused);

    recorder.clear();
    dn.setConnectionProbe([](const QUrl&) { return ConnectionInfo{true, false, true, true}; });
    dn.GetFileInformation();
    // The connection is named before the request starts, first its kind and then the proxy.
    EXPECT_EQ(recorder.events.mid(0, 3), (QStringList{QStringLiteral("ConnectionState:Connected Via LAN."),
                                                      QStringLiteral("ConnectionState:Connected Through A Proxy."),
                                                      QStringLiteral("StatusChange:Initiating Connection.")}));
    EXPECT_TRUE(dn.Connected());
    dn.DownLoad();
    EXPECT_EQ(fileBytes(target()), source());
}

// The C locale keeps day and month names English on any system, as HTTP dates need. The time is
// converted to UTC first because GMT is added as fixed text: 8:00 UTC on 1 December 2026 becomes
// Tue, 01 Dec 2026 08:00:00 GMT.
QByteArray httpDate(const QDateTime& at)
{
    return QLocale::c().toString(at.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
}

// The answer a partial file began with names it in the resume's If-Range, also after the program
// was started again: its strong entity tag, else a Last-Modified at least a second before the
// answer's Date. Without either a range could not be checked, and the resume asks for the whole file.
TEST_F(DownLoadTest, ValidatorOfTheFirstAnswerGoesWithTheResumeAfterARestart)
{
    const QByteArray whole = source().left(3000);
    const QDateTime modified(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    const QByteArray lastModified = "Last-Modified: " + httpDate(modified) + "\r\n";
    const QByteArray hourLater = "Date: " + httpDate(modified.addSecs(3600)) + "\r\n";
    // A file can change twice within one second, so a Last-Modified equal to the answer's Date
    // does not pin down its content and must not be used.
    const QByteArray sameSecond = "Date: " + httpDate(modified) + "\r\n";
    // A weak tag does not promise identical bytes, so it cannot guard a range and the date takes
    // its place. Where nullopt is expected, the resume must carry neither If-Range nor Range.
    const struct {
        const char* name;
        QByteArray validators; // header lines of every answer
        std::optional<QByteArray> ifRange;
    } cases[] = {
        {"strong entity tag", "ETag: \"v1\"\r\n" + lastModified + hourLater, QByteArray("\"v1\"")},
        {"weak entity tag", "ETag: W/\"v1\"\r\n" + lastModified + hourLater, httpDate(modified)},
        {"Last-Modified only", lastModified + hourLater, httpDate(modified)},
        {"Last-Modified in the second of the answer", lastModified + sameSecond, std::nullopt},
        {"no validator", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the headers only; the body is added where the answers are listed, cut to 1000
        // bytes for the first one.
        const QByteArray whole200 = "HTTP/1.1 200 OK\r\n" + c.validators + "Content-Length: 3000\r\n\r\n";
        const QByteArray rest206 = "HTTP/1.1 206 Partial Content\r\n" + c.validators +
                                   "Content-Range: bytes 1000-2999/3000\r\nContent-Length: 2000\r\n\r\n" +
                                   whole.mid(1000);
        // Three answers for three requests: the first control uses a single one for its headers
        // and its download, the restarted control needs one for the headers and one for the
        // resume. The last is a rest only if the resume can ask for a range.
        CannedHttpServer canned(
            {whole200 + whole.left(1000), whole200 + whole, c.ifRange ? rest206 : whole200 + whole});
        writeFile(target(), kOldPicture);
        dn.setUrl(canned.url(QStringLiteral("/PXL/no_photo.gif")));
        dn.GetFileInformation();
        dn.DownLoad();
        ASSERT_EQ(fileBytes(partial()), whole.left(1000)) << "the connection ended after 1000 bytes";

        const std::unique_ptr<DownLoadControl> restarted = restartedControl();
        DownLoadRecorder events(*restarted);
        restarted->GetFileInformation();
        restarted->DLResume();
        EXPECT_TRUE(events.completed()) << events.events.join(u'\n').toStdString();
        EXPECT_EQ(fileBytes(target()), whole);
        EXPECT_EQ(files(), QStringList{QStringLiteral("no_photo.gif")}) << "nothing left beside the picture";
        ASSERT_EQ(canned.requests().size(), 3);
        // The third request is the resume. With 1000 bytes kept, its range must start at offset
        // 1000.
        const QByteArray& resume = canned.requests()[2];
        EXPECT_EQ(requestHeader(resume, "If-Range"), c.ifRange) << resume.toStdString();
        EXPECT_EQ(requestHeader(resume, "Range"), c.ifRange ? std::optional(QByteArray("bytes=1000-")) : std::nullopt)
            << resume.toStdString();
    }
}

// The server's file is replaced by another of the same size between the cut and the resume: the
// resume writes the new file whole, never the old file's beginning with the new one's rest; an
// unchanged file is continued. Both with an entity tag and with Last-Modified only, and also after
// a restart of the program, whose fresh request for the headers meets the new file's validator.
TEST_F(DownLoadTest, ResumeContinuesTheSameFileOnly)
{
    // Has the size of the original, so a comparison of sizes cannot reveal the change; only the
    // validator can.
    const QByteArray replacement = sampleFile(source().size(), 99);
    // Two days back, so that the date lies well before the answer's Date and may serve as a
    // validator. The replacement is dated one day later, which changes Last-Modified but keeps it
    // in the past.
    const QDateTime firstWritten = QDateTime::currentDateTimeUtc().addDays(-2);
    // The server is shared by the suite, so the file is put back even when a failed ASSERT leaves
    // the test early.
    const auto restoreServerFile = qScopeGuard([] { server->put(QStringLiteral("/PXL/no_photo.gif"), source()); });
    const struct {
        const char* name;
        const char* path;
        bool replaced;
        bool restarted;
    } cases[] = {
        {"entity tag, replaced", "/PXL/no_photo.gif", true, false},
        {"entity tag, replaced, restarted", "/PXL/no_photo.gif", true, true},
        {"entity tag, unchanged, restarted", "/PXL/no_photo.gif", false, true},
        {"Last-Modified, replaced", "/noetag/PXL/no_photo.gif", true, false},
        {"Last-Modified, replaced, restarted", "/noetag/PXL/no_photo.gif", true, true},
        {"Last-Modified, unchanged, restarted", "/noetag/PXL/no_photo.gif", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the replacement made by the case before, with the old date as well, so each case
        // starts from the same file and validator.
        server->put(QStringLiteral("/PXL/no_photo.gif"), source(), firstWritten);
        writeFile(target(), kOldPicture);
        dn.setUrl(server->url(QString::fromUtf8(c.path)));
        cutAt(100 * 1024);
        ASSERT_EQ(recorder.codes, QList<int>{4});
        const qint64 kept = QFileInfo(partial()).size();
        ASSERT_LT(kept, source().size());
        if (c.replaced)
            server->put(QStringLiteral("/PXL/no_photo.gif"), replacement, firstWritten.addDays(1));

        const std::unique_ptr<DownLoadControl> restarted = c.restarted ? restartedControl() : nullptr;
        // Optional because a recorder needs its control to exist first. It is declared after that
        // control, so it is also destroyed before it.
        std::optional<DownLoadRecorder> restartedEvents;
        if (restarted) {
            restartedEvents.emplace(*restarted);
            restarted->GetFileInformation();
        }
        // From here both variants share the same checks: the same control continues with what it
        // has in memory, or the new one with what lies in the folder.
        DownLoadControl& resuming = restarted ? *restarted : dn;
        DownLoadRecorder& events = restarted ? *restartedEvents : recorder;
        events.clear();
        resuming.DLResume();
        EXPECT_TRUE(events.completed()) << events.events.join(u'\n').toStdString();
        EXPECT_EQ(fileBytes(target()), c.replaced ? replacement : source());
        EXPECT_EQ(files(), QStringList{QStringLiteral("no_photo.gif")});
        ASSERT_FALSE(events.received.isEmpty());
        if (c.replaced)
            EXPECT_LE(events.received.first(), kChunk) << "started afresh";
        else
            EXPECT_GT(events.received.first(), kept) << "continued";
    }
}

// The cut came after the last byte (the program ended before the partial file was put in place):
// the server answers the resume's range with 416 and the file's length, and the partial file is
// the file.
TEST_F(DownLoadTest, PartialFileHoldingTheWholeFileIsPutInPlace)
{
    writeFile(target(), kOldPicture);
    // The cancel comes with the last byte count, when all the data is in the partial file but has
    // not yet been moved to the target.
    cutAt(source().size());
    ASSERT_EQ(recorder.codes, QList<int>{4});
    ASSERT_EQ(fileBytes(partial()), source());
    ASSERT_EQ(fileBytes(target()), kOldPicture);

    const std::unique_ptr<DownLoadControl> restarted = restartedControl();
    DownLoadRecorder events(*restarted);
    restarted->GetFileInformation();
    // Drops the events of the header request, so the list below shows that the resume opened no
    // file for input and counted no bytes.
    events.clear();
    restarted->DLResume();
    EXPECT_EQ(events.events,
              (QStringList{QStringLiteral("DLComplete"), QStringLiteral("StatusChange:Download Successful!")}));
    EXPECT_EQ(fileBytes(target()), source());
    EXPECT_EQ(files(), QStringList{QStringLiteral("no_photo.gif")});
    // The server may write its log line a little after the answer has arrived, so the log is
    // polled for up to two seconds. The check after the loop decides, and a time-out fails there.
    const QDeadlineTimer logged(2000);
    while (!server->accessLog().last().contains(QStringLiteral("\" 416 ")) && !logged.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(server->accessLog().last().contains(QStringLiteral("\" 416 ")))
        << qPrintable(server->accessLog().last());
}

// The answer to the resume's range request decides what is written: the rest of the same file is
// appended; the whole file (200), a rest naming another file (a server that honours ranges but not
// If-Range) or a 416 of another length start afresh; a 416 of the partial file's length means it
// already is the whole file.
TEST_F(DownLoadTest, AnswerToTheRangeRequestDecidesWhatIsWritten)
{
    const QByteArray whole = source().left(3000);
    const QByteArray other = sampleFile(2500, 5);
    const QByteArray otherWhole = "HTTP/1.1 200 OK\r\nETag: \"v2\"\r\nContent-Length: 2500\r\n\r\n" + other;
    // The partial file holds 1000 bytes tagged v1. A 206 tagged v2 is dropped and the whole file
    // requested, while a 200 already carries the whole file and needs no third request. A 416
    // naming 1000 matches what is there and completes the download, even though 3000 bytes were
    // announced at first; one naming 900, or no length, does not.
    const struct {
        const char* name;
        QByteArray answer;
        QByteArray written;
        qsizetype requests; // the first, the range request, and one for the whole file when it starts afresh
    } cases[] = {
        {"206 of the same file",
         "HTTP/1.1 206 Partial Content\r\nETag: \"v1\"\r\nContent-Range: bytes 1000-2999/3000\r\n"
         "Content-Length: 2000\r\n\r\n" +
             whole.mid(1000),
         whole, 2},
        {"206 of another file",
         "HTTP/1.1 206 Partial Content\r\nETag: \"v2\"\r\nContent-Range: bytes 1000-2499/2500\r\n"
         "Content-Length: 1500\r\n\r\n" +
             other.mid(1000),
         other, 3},
        {"200", otherWhole, other, 2},
        {"416 of the partial file's length",
         "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */1000\r\nContent-Length: 0\r\n\r\n",
         whole.left(1000), 2},
        {"416 of another length",
         "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */900\r\nContent-Length: 0\r\n\r\n", other, 3},
        {"416 without a length", "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\n\r\n", other, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The third answer is used only by the cases that start afresh; the first one breaks off
        // after 1000 of its 3000 bytes to leave the partial file.
        CannedHttpServer canned({"HTTP/1.1 200 OK\r\nETag: \"v1\"\r\nContent-Length: 3000\r\n\r\n" + whole.left(1000),
                                 c.answer, otherWhole});
        writeFile(target(), kOldPicture);
        dn.setUrl(canned.url(QStringLiteral("/PXL/no_photo.gif")));
        dn.GetFileInformation();
        dn.DownLoad();
        ASSERT_EQ(fileBytes(partial()), whole.left(1000));
        recorder.clear();
        dn.DLResume();
        EXPECT_TRUE(recorder.completed()) << recorder.events.join(u'\n').toStdString();
        EXPECT_EQ(fileBytes(target()), c.written);
        EXPECT_EQ(files(), QStringList{QStringLiteral("no_photo.gif")});
        ASSERT_EQ(canned.requests().size(), c.requests);
        EXPECT_EQ(requestHeader(canned.requests()[1], "If-Range"), QByteArray("\"v1\""));
        if (c.requests == 3) {
            // A range here would repeat the request that has just failed, so the header must be
            // absent.
            EXPECT_EQ(requestHeader(canned.requests()[2], "Range"), std::nullopt) << "the whole file";
        }
    }
}

// A size limit keeps a file too large out: one announced larger is not read at all, and a body
// that grows past it (a resumed answer that does not tell the whole length) stops there. The target
// stays as it was and no partial file is left to resume.
TEST_F(DownLoadTest, SizeLimitKeepsATooLargeFileOut)
{
    writeFile(target(), kOldPicture);
    // The limit of 102400 lies below the announced 307200. The size is still reported as
    // announced; it is DownLoad that refuses.
    dn.setSizeLimit(100 * 1024);
    dn.GetFileInformation();
    EXPECT_EQ(dn.FileSize(), source().size());
    dn.DownLoad();
    EXPECT_EQ(recorder.codes, QList<int>{1});
    EXPECT_TRUE(recorder.received.isEmpty()) << "nothing read";
    EXPECT_EQ(fileBytes(target()), kOldPicture);
    EXPECT_EQ(files(), QStringList{QStringLiteral("no_photo.gif")});

    constexpr qint64 limit = 64 * 1024;
    const QByteArray endless = sampleFile(1024 * 1024, 3);
    // The first answer announces 3000 bytes and so passes the limit of 65536. The resumed one ends
    // its range with a star in place of the total, and its 1048576 bytes from offset 1000 run to
    // 1049575, so the excess can only be noticed while counting.
    CannedHttpServer canned({"HTTP/1.1 200 OK\r\nETag: \"v1\"\r\nContent-Length: 3000\r\n\r\n" + source().left(1000),
                             "HTTP/1.1 206 Partial Content\r\nETag: \"v1\"\r\nContent-Range: bytes 1000-1049575/*\r\n"
                             "Content-Length: 1048576\r\n\r\n" +
                                 endless});
    dn.setSizeLimit(limit);
    dn.setUrl(canned.url(QStringLiteral("/PXL/no_photo.gif")));
    dn.GetFileInformation();
    dn.DownLoad();
    ASSERT_EQ(fileBytes(partial()), source().left(1000));
    recorder.clear();
    dn.DLResume();
    EXPECT_EQ(recorder.codes, QList<int>{1});
    ASSERT_FALSE(recorder.received.isEmpty());
    // The count includes the 1000 bytes kept from before, so the limit holds for the whole file
    // and not just for the resumed part.
    EXPECT_LE(recorder.received.last(), limit) << "stopped at the limit";
    EXPECT_EQ(fileBytes(target()), kOldPicture);
    EXPECT_EQ(files(), QStringList{QStringLiteral("no_photo.gif")});
}

TEST_F(DownLoadTest, PropertyDefaults)
{
    ScriptedAsker quiet;
    // A separate control, because SetUp has already changed the chunk size, the save location and
    // the URL of `dn`.
    const DownLoadControl fresh(quiet);
    EXPECT_TRUE(fresh.Url().isEmpty());
#ifdef Q_OS_WIN
    // The default location depends on the platform: a fixed path on Windows, the system's
    // temporary folder elsewhere.
    EXPECT_EQ(fresh.SaveLocation(), QStringLiteral("C:\\File1.tmp"));
#else
    EXPECT_EQ(fresh.SaveLocation(), QDir::temp().filePath(QStringLiteral("File1.tmp")));
#endif
    EXPECT_EQ(fresh.CHUNK(), 1024);
    EXPECT_FALSE(fresh.KeepType() || fresh.OnlineCheck() || fresh.PromptOverwrite());
    EXPECT_EQ(fresh.FileSize(), 0);
    // Holds only if every one of these flags is false, since a single true makes the whole
    // expression true.
    EXPECT_FALSE(fresh.FileExists() || fresh.ResumeSupported() || fresh.AResume() || fresh.Connected() ||
                 fresh.InDL() || fresh.CPause() || fresh.CCancel());
}

} // namespace
