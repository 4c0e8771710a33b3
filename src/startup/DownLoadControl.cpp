#include "startup/DownLoadControl.h"

#include "startup/DownLoadAsker.h"
#include "startup/DownLoadTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

#include <filesystem>

namespace {

constexpr int kCodeDownloadError = 1;
constexpr int kCodeNotFound = 2;
constexpr int kCodeHeaders = 3;
constexpr int kCodeCancelled = 4;
constexpr int kCodeNoConnection = 5;
constexpr int kCodeResumeFileMissing = 6;
constexpr int kCodeResumeNotSupported = 7;
constexpr int kCodeUnauthorized = 401;
constexpr int kCodeForbidden = 403;

constexpr std::chrono::milliseconds kPausedStatusEvery{250};
// Qt reads a body into memory as fast as the server sends it, and the control writes it a chunk at
// a time: a reply holds no more than this (or four chunks) ahead of the file.
constexpr qint64 kReadAhead = 256 * 1024;

QString defaultSaveLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\File1.tmp");
#else
    return QDir::temp().filePath(QStringLiteral("File1.tmp"));
#endif
}

int httpStatus(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<qint64> contentLength(const QNetworkReply& reply)
{
    bool ok = false;
    const qint64 length = reply.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && length >= 0 ? std::optional(length) : std::nullopt;
}

// "Content-Range: bytes <first>-<last>/<total>": where the answer starts and the whole file's
// length (-1 for "*").
struct ContentRange {
    qint64 first = 0;
    qint64 total = -1;
};

std::optional<ContentRange> contentRange(const QNetworkReply& reply)
{
    const QByteArray range = reply.rawHeader("Content-Range").trimmed();
    const qsizetype dash = range.indexOf('-');
    const qsizetype slash = range.indexOf('/');
    if (!range.startsWith("bytes ") || dash < 0 || slash < dash)
        return std::nullopt;
    bool ok = false;
    ContentRange parsed;
    parsed.first = range.mid(6, dash - 6).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const qint64 total = range.mid(slash + 1).trimmed().toLongLong(&ok);
    parsed.total = ok ? total : -1;
    return parsed;
}

// "Content-Range: bytes */<length>" of a 416 answer: the length of the server's file.
std::optional<qint64> unsatisfiedRangeLength(const QNetworkReply& reply)
{
    const QByteArray range = reply.rawHeader("Content-Range").trimmed();
    if (!range.startsWith("bytes */"))
        return std::nullopt;
    bool ok = false;
    const qint64 length = range.mid(8).trimmed().toLongLong(&ok);
    return ok && length >= 0 ? std::optional(length) : std::nullopt;
}

std::optional<QDateTime> httpDate(const QByteArray& text)
{
    QDateTime at =
        QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!at.isValid())
        return std::nullopt;
    at.setTimeSpec(Qt::UTC);
    return at;
}

// What an If-Range may carry to name this answer's file: its strong entity tag (a weak one, "W/...",
// may not be sent); without one its Last-Modified, when the answer's Date is at least a second later
// (a file changed twice within that second would pass for one). Empty when there is neither.
QByteArray ifRangeValidator(const QNetworkReply& reply)
{
    const QByteArray tag = reply.rawHeader("ETag").trimmed();
    if (tag.startsWith('"'))
        return tag;
    const QByteArray modified = reply.rawHeader("Last-Modified").trimmed();
    const std::optional<QDateTime> modifiedAt = httpDate(modified);
    const std::optional<QDateTime> answeredAt = httpDate(reply.rawHeader("Date"));
    return modifiedAt && answeredAt && modifiedAt->secsTo(*answeredAt) >= 1 ? modified : QByteArray();
}

QByteArray keptValidator(const QString& target)
{
    QFile file(DownLoadControl::validatorPath(target));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// Puts the whole partial file in place of the target in one rename, so a reader sees either the
// old file or the new one, never half of it.
bool replaceTarget(const QString& partial, const QString& target)
{
    std::error_code error;
    std::filesystem::rename(QFileInfo(partial).filesystemAbsoluteFilePath(),
                            QFileInfo(target).filesystemAbsoluteFilePath(), error);
    return !error;
}

} // namespace

ConnectionInfo systemConnectionInfo(const QUrl& url)
{
    ConnectionInfo info;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const QNetworkInformation& network = *QNetworkInformation::instance();
        // A PC on the plant's network without a way out is still connected for an update server on it.
        info.online = network.reachability() != QNetworkInformation::Reachability::Disconnected;
        switch (network.transportMedium()) {
        case QNetworkInformation::TransportMedium::Cellular:
            info.modem = true;
            break;
        case QNetworkInformation::TransportMedium::Ethernet:
        case QNetworkInformation::TransportMedium::WiFi:
        case QNetworkInformation::TransportMedium::Bluetooth:
            info.lan = true;
            break;
        case QNetworkInformation::TransportMedium::Unknown:
            break;
        }
    }
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)))
        info.proxy = info.proxy || proxy.type() != QNetworkProxy::NoProxy;
    return info;
}

DownLoadControl::DownLoadControl(DownLoadAsker& asker, QObject* parent)
    : QObject(parent), m_asker(asker), m_saveLocation(defaultSaveLocation())
{
}

DownLoadControl::~DownLoadControl()
{
    abandonRequest();
}

void DownLoadControl::GetFileInformation()
{
    m_cancel = false;
    m_fileSize = 0;
    m_fileExists = false;
    m_resumeSupported = false;
    if (m_onlineCheck && !runOnlineCheck())
        return;
    abandonRequest();
    m_reply = sendRequest();
    Q_EMIT StatusChange(QStringLiteral("Initiating Connection."));
    waitForHeaders();
    Q_EMIT StatusChange(QStringLiteral("Connection Accepted, Retrieving File Information."));
    if (m_cancel) {
        reportCancelled(QStringLiteral("cancelled."));
        return;
    }
    const int status = m_reply ? httpStatus(*m_reply) : 0;
    if (status == 401) {
        Q_EMIT StatusChange(QStringLiteral("Unauthorized Access, Download Terminated!"));
        Q_EMIT DLECode(kCodeUnauthorized);
        Q_EMIT DLError(QStringLiteral("Unauthorized Access!"));
        abandonRequest();
        m_fileExists = true;
        return;
    }
    if (status == 403) {
        Q_EMIT StatusChange(QStringLiteral("Access Denied, Download Terminated!"));
        Q_EMIT DLECode(kCodeForbidden);
        Q_EMIT DLError(QStringLiteral("Access Denied!"));
        m_fileExists = true;
        abandonRequest();
        return;
    }
    if (status == 404) {
        Q_EMIT DLError(QStringLiteral("File Not Found!"));
        Q_EMIT StatusChange(QStringLiteral("File Not Found!"));
        Q_EMIT DLECode(kCodeNotFound);
        abandonRequest();
        return;
    }
    const std::optional<qint64> length = m_reply ? contentLength(*m_reply) : std::nullopt;
    // Only a file the server delivers (2xx) has headers worth reading: an error page is not the file.
    if (status < 200 || status > 299 || !length) {
        abandonRequest();
        Q_EMIT DLError(QStringLiteral("Error Reading File Headers."));
        Q_EMIT StatusChange(QStringLiteral("Error Reading File Headers!"));
        Q_EMIT DLECode(kCodeHeaders);
        return;
    }
    // Qt speaks HTTP/1.1 and does not tell the answer's minor version: a server that says it
    // refuses ranges is the one that cannot resume.
    m_resumeSupported = m_reply->rawHeader("Accept-Ranges").trimmed().toLower() != "none";
    m_fileExists = true;
    m_started.start();
    m_fileSize = *length;
    Q_EMIT StatusChange(QStringLiteral("Retrieving File Information Complete!"));
}

void DownLoadControl::DownLoad()
{
    if (m_cancel || refuseWithoutConnection())
        return;
    if (!m_reply || m_fileSize <= 0) {
        failDownload();
        return;
    }
    if (beyondSizeLimit(m_fileSize)) {
        refuseTooLarge(resolvedTarget());
        return;
    }
    const std::optional<QString> target = chooseTarget(resolvedTarget());
    if (!target) {
        // The new file name was not given: nothing is written.
        reportCancelled(QStringLiteral("Cancelled."));
        return;
    }
    QFile file(partialPath(*target));
    if (!openPartialFile(file, *target, 0))
        return;
    receiveBody(file, {*target, 0, m_fileSize});
}

void DownLoadControl::DLResume()
{
    if (m_cancel || refuseWithoutConnection())
        return;
    const QString target = resolvedTarget();
    QFile file(partialPath(target));
    if (!file.exists()) {
        Q_EMIT DLError(QStringLiteral("Resume File Not Found!"));
        Q_EMIT DLECode(kCodeResumeFileMissing);
        Q_EMIT StatusChange(QStringLiteral("Resume File Not Found, Aborting Download!"));
        return;
    }
    if (!m_resumeSupported) {
        Q_EMIT DLError(QStringLiteral("Resume Not Supported!"));
        Q_EMIT DLECode(kCodeResumeNotSupported);
        Q_EMIT StatusChange(QStringLiteral("Resume NotSupported, Aborting Download!"));
        return;
    }
    abandonRequest();
    const qint64 kept = file.size();
    const QByteArray validator = keptValidator(target);
    // Without the validator the partial file began with, nothing tells whether the server's file is
    // still that one.
    ResumeAnswer answer = validator.isEmpty() ? ResumeAnswer::Afresh : askForTheRest(kept, validator);
    if (answer == ResumeAnswer::Afresh)
        answer = askForTheWholeFile();
    Transfer transfer{target, kept, -1};
    switch (answer) {
    case ResumeAnswer::Rest:
        transfer.expected = contentRange(*m_reply)->total;
        break;
    case ResumeAnswer::WholeFile:
        transfer.offset = 0;
        transfer.expected = contentLength(*m_reply).value_or(-1);
        break;
    case ResumeAnswer::Finished:
        m_fileSize = kept;
        putPartialInPlace(target);
        return;
    case ResumeAnswer::Afresh: // not left after askForTheWholeFile
    case ResumeAnswer::Stopped:
        return;
    }
    if (transfer.expected >= 0)
        m_fileSize = transfer.expected;
    if (beyondSizeLimit(transfer.expected)) {
        refuseTooLarge(target);
        return;
    }
    if (!openPartialFile(file, target, transfer.offset))
        return;
    receiveBody(file, transfer);
}

DownLoadControl::ResumeAnswer DownLoadControl::askForTheRest(qint64 kept, const QByteArray& validator)
{
    m_reply = sendRequest({{"Range", "bytes=" + QByteArray::number(kept) + "-"}, {"If-Range", validator}});
    if (!awaitAnswer())
        return ResumeAnswer::Stopped;
    switch (httpStatus(*m_reply)) {
    case 200:
        return ResumeAnswer::WholeFile;
    case 206: {
        const std::optional<ContentRange> range = contentRange(*m_reply);
        // A server that honours the range but not the If-Range sends the rest of whatever file it has.
        const QByteArray answered = ifRangeValidator(*m_reply);
        const bool sameFile = answered.isEmpty() || answered == validator;
        return range && range->first == kept && sameFile ? ResumeAnswer::Rest : ResumeAnswer::Afresh;
    }
    case 416:
        return unsatisfiedRangeLength(*m_reply) == kept ? ResumeAnswer::Finished : ResumeAnswer::Afresh;
    default:
        failDownload();
        return ResumeAnswer::Stopped;
    }
}

DownLoadControl::ResumeAnswer DownLoadControl::askForTheWholeFile()
{
    abandonRequest();
    m_reply = sendRequest();
    if (!awaitAnswer())
        return ResumeAnswer::Stopped;
    if (httpStatus(*m_reply) != 200) {
        failDownload();
        return ResumeAnswer::Stopped;
    }
    return ResumeAnswer::WholeFile;
}

bool DownLoadControl::awaitAnswer()
{
    m_started.start();
    waitForHeaders();
    if (m_cancel) {
        reportCancelled(QStringLiteral("Cancelled."));
        return false;
    }
    if (!m_reply) {
        failDownload();
        return false;
    }
    return true;
}

void DownLoadControl::Pause(bool blnPause)
{
    m_pause = blnPause;
    if (!blnPause) {
        Q_EMIT StatusChange(QStringLiteral("Unpausing"));
        wake();
    }
}

void DownLoadControl::Cancel()
{
    m_cancel = true;
    Q_EMIT StatusChange(QStringLiteral("Cancelling.."));
    wake();
}

bool DownLoadControl::runOnlineCheck()
{
    const ConnectionInfo info = m_probe(QUrl(m_url));
    if (info.modem)
        Q_EMIT ConnectionState(QStringLiteral("Connected Via Modem."));
    if (info.lan)
        Q_EMIT ConnectionState(QStringLiteral("Connected Via LAN."));
    if (info.proxy)
        Q_EMIT ConnectionState(QStringLiteral("Connected Through A Proxy."));
    m_connected = info.online;
    if (m_connected)
        return true;
    m_asker.message({},
                    QStringLiteral("You are not currently connected to the internet!\nThe download will be aborted!"));
    Q_EMIT DLECode(kCodeNoConnection);
    Q_EMIT DLError(QStringLiteral("No Connection Found!"));
    Q_EMIT StatusChange(QStringLiteral("Download aborted, no connection present!"));
    return false;
}

bool DownLoadControl::refuseWithoutConnection()
{
    if (!m_onlineCheck || m_connected)
        return false;
    Q_EMIT DLECode(kCodeNoConnection);
    Q_EMIT DLError(QStringLiteral("No Connection Found!"));
    Q_EMIT StatusChange(QStringLiteral("Download aborted, no connection present!"));
    abandonRequest();
    return true;
}

QNetworkReply* DownLoadControl::sendRequest(const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QNetworkRequest request{QUrl(m_url)};
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));
    // The body as the file is stored, so that its length is the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = m_network.get(request);
    reply->setReadBufferSize(qMax(kReadAhead, 4 * static_cast<qint64>(m_chunk)));
    return reply;
}

void DownLoadControl::waitForHeaders()
{
    const auto headersIn = [this] {
        if (!m_reply || m_reply->isFinished() || m_cancel)
            return true;
        const int status = httpStatus(*m_reply);
        return status != 0 && (status < 300 || status > 399); // a redirect is followed
    };
    while (!headersIn())
        runEventsOnce();
}

void DownLoadControl::waitWhilePaused()
{
    while (m_pause && !m_cancel) {
        Q_EMIT StatusChange(QStringLiteral("Paused."));
        runEventsOnce(kPausedStatusEvery);
    }
}

void DownLoadControl::runEventsOnce(std::chrono::milliseconds tick)
{
    QEventLoop loop;
    m_wait = &loop;
    if (m_reply) {
        connect(m_reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
        connect(m_reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
        connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    }
    if (tick.count() > 0)
        QTimer::singleShot(tick, &loop, &QEventLoop::quit);
    loop.exec();
    m_wait = nullptr;
}

void DownLoadControl::wake()
{
    if (m_wait)
        m_wait->quit();
}

void DownLoadControl::abandonRequest()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->abort();
    reply->deleteLater();
}

QString DownLoadControl::resolvedTarget() const
{
    return m_keepType ? downloadtext::keepTypePath(m_url, m_saveLocation) : m_saveLocation;
}

std::optional<QString> DownLoadControl::chooseTarget(const QString& target)
{
    if (!m_promptOverwrite || !QFileInfo::exists(target))
        return target;
    if (m_asker.askYesNo(QStringLiteral("Overwrite?"),
                         QStringLiteral("Would you like to overwrite the file at: ") + target + QStringLiteral(" ?")))
        return target;
    for (;;) {
        const std::optional<QString> answer =
            m_asker.askText(QStringLiteral("New File..."),
                            QStringLiteral("Please type in a new file path and name.\nExample: C:\\File2.txt"), target);
        if (!answer)
            return std::nullopt;
        if (answer->trimmed().isEmpty()) {
            m_asker.message(QStringLiteral("Error!"), QStringLiteral("You didn't specify a file!"));
            continue;
        }
        if (*answer != target)
            return *answer;
        if (!m_asker.askYesNo(QStringLiteral("Try Again?"),
                              QStringLiteral("You typed in the same file! Would you like type in a different file?")))
            return target;
    }
}

bool DownLoadControl::openPartialFile(QFile& file, const QString& target, qint64 offset)
{
    // A partial file begun afresh belongs to the answer it is written from: the old validator goes
    // first, so that no moment pairs the new bytes with it.
    if (offset == 0)
        QFile::remove(validatorPath(target));
    const QIODevice::OpenMode mode = offset > 0 ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(mode)) {
        failDownload();
        return false;
    }
    if (offset == 0) {
        // Not kept (no validator, or the file cannot be written): a resume starts afresh.
        const QByteArray validator = ifRangeValidator(*m_reply);
        QFile kept(validatorPath(target));
        if (!validator.isEmpty() && kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kept.write(validator);
    }
    Q_EMIT StatusChange(QStringLiteral("Opening ") + target + QStringLiteral(" For DATA Input."));
    m_inDL = true;
    return true;
}

void DownLoadControl::receiveBody(QFile& file, const Transfer& transfer)
{
    qint64 received = 0;
    for (;;) {
        if (!m_reply) {
            file.close();
            failDownload();
            return;
        }
        if (m_cancel) {
            file.close();
            reportCancelled(QStringLiteral("Cancelled."));
            return;
        }
        if (m_reply->bytesAvailable() == 0) {
            if (m_reply->isFinished())
                break;
            runEventsOnce();
            continue;
        }
        const QByteArray data = m_reply->read(m_chunk);
        if (beyondSizeLimit(transfer.offset + received + data.size())) {
            file.close();
            refuseTooLarge(transfer.target);
            return;
        }
        if (file.write(data) != data.size() || !reportProgress(received + data.size(), transfer)) {
            file.close();
            failDownload();
            return;
        }
        received += data.size();
        QCoreApplication::processEvents();
        waitWhilePaused();
    }
    // A body that stops short of the announced length is a broken file, not a download.
    const bool whole = m_reply->error() == QNetworkReply::NoError && transfer.expected >= 0 &&
                       transfer.offset + received == transfer.expected;
    const bool written = file.flush();
    file.close();
    if (!whole || !written) {
        failDownload();
        return;
    }
    putPartialInPlace(transfer.target);
}

void DownLoadControl::putPartialInPlace(const QString& target)
{
    if (!replaceTarget(partialPath(target), target)) {
        failDownload();
        return;
    }
    QFile::remove(validatorPath(target));
    m_inDL = false;
    Q_EMIT DLComplete();
    Q_EMIT StatusChange(QStringLiteral("Download Successful!"));
    abandonRequest();
}

void DownLoadControl::refuseTooLarge(const QString& target)
{
    QFile::remove(partialPath(target));
    QFile::remove(validatorPath(target));
    failDownload();
}

bool DownLoadControl::reportProgress(qint64 received, const Transfer& transfer)
{
    const qint64 done = transfer.offset + received;
    const std::optional<int> percent = downloadtext::percentDone(done, m_fileSize);
    if (!percent)
        return false;
    // The start was taken one second before the headers were read.
    const double seconds = static_cast<double>(m_started.elapsed()) / 1000 + 1;
    const double rate = static_cast<double>(received) / seconds;
    Q_EMIT Rate(downloadtext::rateText(rate));
    Q_EMIT TimeLeft(downloadtext::timeText(static_cast<double>(m_fileSize - done) / rate));
    Q_EMIT RecievedBytes(done);
    Q_EMIT Percent(*percent);
    Q_EMIT StatusChange(QStringLiteral("Recieving File, Inputting DATA to File."));
    return true;
}

void DownLoadControl::failDownload()
{
    m_inDL = false;
    abandonRequest();
    Q_EMIT DLError(QStringLiteral("Error Downloading File from : ") + m_url);
    Q_EMIT StatusChange(QStringLiteral("Download Aborted Due To Error In Download!"));
    Q_EMIT DLECode(kCodeDownloadError);
}

void DownLoadControl::reportCancelled(const QString& status)
{
    m_cancel = false;
    m_inDL = false;
    abandonRequest();
    Q_EMIT DLECode(kCodeCancelled);
    Q_EMIT StatusChange(status);
}
