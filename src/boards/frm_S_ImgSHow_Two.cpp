/*
 * Shows the picture of the product being made on a full-screen window and looks it up again at
 * each tick of the refresh cycle. A look goes from the connection to this PC's address, then to
 * the query for that address, the part number in its first row and the picture file. A failed look
 * returns before the picture is touched, so the last one stays up beside the error; a look without
 * a product or a usable file shows the fallback picture. ProductPicture only draws what it was
 * last given.
 */
#include "boards/frm_S_ImgSHow_Two.h"

#include "data/Database.h"
#include "data/LocalIp.h"
#include "input/TouchStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("이미지 로더 2");

// Where the display PC's second monitor starts: the window's left edge of 20500 twips.
const QPoint kSecondMonitor(touchstyle::fromTwips(20500), 0);

#ifdef Q_OS_WIN
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

} // namespace

ProductPicture::ProductPicture(QWidget* parent) : QWidget(parent)
{
    // Without this Qt would not paint the palette's white behind a child widget.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void ProductPicture::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ProductPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Keeps the picture clear of the border, whose two-pixel pen covers the outer two pixels on
    // each side.
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    if (m_picture.isNull()) {
        painter.setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 28, true));
        painter.drawText(inside, Qt::AlignCenter, QStringLiteral("사진 없음"));
    } else {
        QSize size = m_picture.size();
        // Enlarges as well as shrinks: a 400 x 300 picture in a 1200 x 600 space becomes 800 x
        // 600, centred with white at both sides.
        size.scale(inside.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(inside.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, m_picture);
    }
    // Drawn last, and in both cases, so the frame also surrounds the text.
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

frm_S_ImgSHow_Two::frm_S_ImgSHow_Two(Database& db, Notifier& notifier, const Clock& clock, ImageBoardFiles files,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_db(db), m_notifier(notifier),
      m_files(std::move(files)), m_errorBox(notifier)
{
    setObjectName(QStringLiteral("frm_S_ImgSHow_Two"));
    setWindowTitle(kCaption);

    // The design's 20490 x 11520 twips (1366 x 768) are one whole screen of the display PC.
    const QScreen* screen = QGuiApplication::screenAt(kSecondMonitor);
    // screenAt gives null when no screen covers that point, as on a PC with one monitor.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->availableGeometry());
    else
        resize(touchstyle::fromTwips(20490), touchstyle::fromTwips(11520));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    auto* band = new QHBoxLayout;
    band->addStretch(1);
    boardpiece::addClock(*this, *band, clock);
    root->addLayout(band);

    auto* frame = new QGroupBox(QStringLiteral("이미지"), this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFont(touchstyle::font(QStringLiteral("굴림"), 12, true));
    auto* frameLayout = new QVBoxLayout(frame);
    imgProduct = new ProductPicture(frame);
    imgProduct->setObjectName(QStringLiteral("imgProduct"));
    frameLayout->addWidget(imgProduct);
    root->addWidget(frame, 1);

    m_refreshCycle = new BoardRefreshCycle(*this, [this] { lsQuery(); });
    root->addWidget(m_refreshCycle->bar());

    // Until the first look: the fallback picture.
    imgProduct->setPicture(fallbackPicture());
}

void frm_S_ImgSHow_Two::lsQuery()
{
    // Nobody answers questions at a wall board: while the connection is gone, every look tries to
    // open it again.
    if (!m_db.isOpen())
        m_db.reconnectQuietly();
    // The quiet attempt shows no message of its own, so the failure is made visible here.
    if (!m_db.isOpen()) {
        m_refreshCycle->showFreshness(false);
        m_errorBox.show();
        return;
    }
    // Asked anew at each look, so a changed address takes effect without a restart.
    const QString ownIp = GetLocalIp(m_files.terminalIpSetting, m_notifier);
    Rows rows;
    if (!m_db.queryAt(imageBoardQuery(m_db.dialect(), ownIp), kCaption, rows)) {
        m_refreshCycle->showFreshness(false);
        m_errorBox.show();
        return;
    }
    m_refreshCycle->showFreshness(true);
    // No running product for this address is a good look, not a failure: the cycle is marked fresh
    // and the empty path leads to the fallback picture.
    if (rows.isEmpty()) {
        showPicture(QString());
        return;
    }
    // A folder from the settings wins; the default one is worked out only when none is set.
    const QString folder = m_files.imageFolder.isEmpty() ? defaultImageFolder(m_files.programFolder, ownIp, kWindows)
                                                         : m_files.imageFolder;
    showPicture(productPicturePath(folder, rows.value(0, imageboardcolumn::kPartNo).toString()));
}

void frm_S_ImgSHow_Two::showPicture(const QString& file)
{
    QPixmap picture;
    // The checks run from cheap to costly and stop at the first that fails; load comes last
    // because a file can exist and still not be a readable image.
    if (file.isEmpty() || !QFileInfo(file).isFile() || !picture.load(file))
        picture = fallbackPicture();
    imgProduct->setPicture(picture);
}

QPixmap frm_S_ImgSHow_Two::fallbackPicture() const
{
    // Missing or unreadable, it leaves the picture empty, which says "사진 없음".
    return QPixmap(QDir(m_files.programFolder).filePath(imageboard::kFallbackPicture));
}
