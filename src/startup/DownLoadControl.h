#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class DownLoadAsker;
class QEventLoop;
class QNetworkReply;

// What the system tells about the PC's connection before a download.
struct ConnectionInfo {
    bool online = true; // false only when the system knows the PC has no network at all
    bool modem = false; // a mobile (cellular) link
    bool lan = false;   // a wired or wireless local network
    bool proxy = false; // the address is reached through a proxy
};
using ConnectionProbe = std::function<ConnectionInfo(const QUrl&)>;

// Asks Qt's network information backend (where the platform has one) and the system's proxy
// settings. A platform that cannot tell reports online, and the request itself finds out.
ConnectionInfo systemConnectionInfo(const QUrl& url);

// Downloads one file over HTTP into a local file and reports its progress; it can pause, cancel and
// resume with a range request. The host calls GetFileInformation (request and headers) and then
// DownLoad (the body of that response). Every wait runs the window events, so Pause and Cancel
// take effect between two reads.
//
// Integrity: the body is written to the partial file `<target>.part` beside the target, and only a
// body that arrived whole (as long as the server announced) replaces the target, by a rename. A
// cancelled or failed download leaves the target as it was and keeps the partial file, which
// DLResume continues.
//
// A resume continues the same file only. The validator of the answer a partial file began with (a
// strong ETag, else a Last-Modified the answer's Date shows to be at least a second old) is kept in
// `<target>.part.validator`, so that a resume after a restart of the program still has it. DLResume
// asks for "Range: bytes=<length>-" with "If-Range: <validator>": 206 appends the rest; 200 (the
// file changed, or the server ignores ranges) writes the partial file afresh from that answer; 416
// with "Content-Range: bytes */<length of the partial file>" means the partial file is already the
// whole file, which is then put in place. A partial file without a validator, a 416 of another
// length and a 206 naming another validator start afresh with a request for the whole file: a range
// that cannot be checked could join two files.
class DownLoadControl final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE setUrl)
    Q_PROPERTY(QString SaveLocation READ SaveLocation WRITE setSaveLocation)
    Q_PROPERTY(int CHUNK READ CHUNK WRITE setCHUNK)
    Q_PROPERTY(bool KeepType READ KeepType WRITE setKeepType)
    Q_PROPERTY(bool OnlineCheck READ OnlineCheck WRITE setOnlineCheck)
    Q_PROPERTY(bool PromptOverwrite READ PromptOverwrite WRITE setPromptOverwrite)
    Q_PROPERTY(qint64 FileSize READ FileSize)
    Q_PROPERTY(bool FileExists READ FileExists)
    Q_PROPERTY(bool ResumeSupported READ ResumeSupported)
    Q_PROPERTY(bool AResume READ AResume)
    Q_PROPERTY(bool Connected READ Connected)
    Q_PROPERTY(bool InDL READ InDL)
    Q_PROPERTY(bool CPause READ CPause)
    Q_PROPERTY(bool CCancel READ CCancel)

public:
    explicit DownLoadControl(DownLoadAsker& asker, QObject* parent = nullptr);
    ~DownLoadControl() override;

    QString Url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    QString SaveLocation() const { return m_saveLocation; }
    void setSaveLocation(const QString& path) { m_saveLocation = path; }
    int CHUNK() const { return m_chunk; }
    void setCHUNK(int bytes) { m_chunk = qMax(1, bytes); }
    bool KeepType() const { return m_keepType; }
    void setKeepType(bool keep) { m_keepType = keep; }
    bool OnlineCheck() const { return m_onlineCheck; }
    void setOnlineCheck(bool check) { m_onlineCheck = check; }
    bool PromptOverwrite() const { return m_promptOverwrite; }
    void setPromptOverwrite(bool prompt) { m_promptOverwrite = prompt; }

    qint64 FileSize() const { return m_fileSize; }
    bool FileExists() const { return m_fileExists; }
    bool ResumeSupported() const { return m_resumeSupported; }
    bool AResume() const { return m_resumeSupported; }
    bool Connected() const { return m_connected; }
    bool InDL() const { return m_inDL; }
    bool CPause() const { return m_pause; }
    bool CCancel() const { return m_cancel; }

    void GetFileInformation();
    void DownLoad();
    void DLResume();
    void Pause(bool blnPause);
    void Cancel();

    // How long a request may go without receiving anything before it fails (a dead server must
    // not hold the start-up).
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }
    // The largest file DownLoad and DLResume write (0: no limit). A file announced larger is not
    // written, a body that grows past it stops; either fails with code 1, and the partial file goes.
    void setSizeLimit(qint64 bytes) { m_sizeLimit = qMax<qint64>(0, bytes); }
    void setConnectionProbe(ConnectionProbe probe) { m_probe = std::move(probe); }

    // The partial file of a target.
    static QString partialPath(const QString& target) { return target + QStringLiteral(".part"); }
    // Where the validator of a target's partial file is kept.
    static QString validatorPath(const QString& target) { return partialPath(target) + QStringLiteral(".validator"); }

Q_SIGNALS:
    void DLComplete();
    void DLError(const QString& description);
    void DLECode(int code);
    void RecievedBytes(qint64 bytes);
    void Percent(int percent);
    void StatusChange(const QString& status);
    void Rate(const QString& rate);
    void TimeLeft(const QString& timeLeft);
    void ConnectionState(const QString& kind);

private:
    // What the body loop needs to know about the file it writes.
    struct Transfer {
        QString target;       // the file the body replaces when it is whole
        qint64 offset = 0;    // bytes already in the partial file before this request
        qint64 expected = -1; // length of the whole file, -1 when the server did not say
    };

    // What the answer to a resume's range request asks for.
    enum class ResumeAnswer {
        Rest,      // 206: the rest of the same file follows
        WholeFile, // 200: the whole file follows
        Finished,  // 416: the partial file already holds the whole file
        Afresh,    // the answer cannot continue the partial file: ask for the whole file
        Stopped,   // failed or cancelled, and reported
    };

    bool runOnlineCheck();
    bool refuseWithoutConnection();
    QNetworkReply* sendRequest(const QList<std::pair<QByteArray, QByteArray>>& headers = {});
    // Waits for the headers of the request just sent; false (and reported) when cancelled or gone.
    bool awaitAnswer();
    ResumeAnswer askForTheRest(qint64 kept, const QByteArray& validator);
    ResumeAnswer askForTheWholeFile();
    void waitForHeaders();
    void waitWhilePaused();
    // Runs the window events until the reply moves, a pause or cancel wakes it, or the tick passes.
    void runEventsOnce(std::chrono::milliseconds tick = {});
    void wake();
    void abandonRequest();
    QString resolvedTarget() const;
    std::optional<QString> chooseTarget(const QString& target);
    bool openPartialFile(QFile& file, const QString& target, qint64 offset);
    bool beyondSizeLimit(qint64 bytes) const { return m_sizeLimit > 0 && bytes > m_sizeLimit; }
    void refuseTooLarge(const QString& target);
    void receiveBody(QFile& file, const Transfer& transfer);
    void putPartialInPlace(const QString& target);
    bool reportProgress(qint64 received, const Transfer& transfer);
    void failDownload();
    void reportCancelled(const QString& status);

    DownLoadAsker& m_asker;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QEventLoop* m_wait = nullptr;
    ConnectionProbe m_probe = systemConnectionInfo;
    std::chrono::milliseconds m_transferTimeout{30000};
    qint64 m_sizeLimit = 0;
    QElapsedTimer m_started;

    QString m_url;
    QString m_saveLocation;
    int m_chunk = 1024;
    bool m_keepType = false;
    bool m_onlineCheck = false;
    bool m_promptOverwrite = false;
    qint64 m_fileSize = 0;
    bool m_fileExists = false;
    bool m_resumeSupported = false;
    bool m_connected = false;
    bool m_inDL = false;
    bool m_pause = false;
    bool m_cancel = false;
};
