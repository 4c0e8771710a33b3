#include "reports/frm_S_LabelPreview.h"

#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "reports/BoxLabelPicture.h"
#include "reports/BoxLabelPrint.h"
#include "terminal/TerminalServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_LabelPreview");
constexpr int kPictureWidth = 440;

} // namespace

LabelPicture::LabelPicture(const std::optional<BoxLabelValues>& values, BoxKind kind, QWidget* parent)
    : QAbstractButton(parent)
{
    if (values)
        m_layout = boxLabelLayout(*values, kind);
    setFixedSize(kPictureWidth, kPictureWidth * kLabelLengthDots / kLabelWidthDots);
    setCursor(Qt::PointingHandCursor);
}

void LabelPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (m_layout) {
        drawBoxLabel(painter, area, *m_layout);
    } else {
        painter.fillRect(area, Qt::white);
        painter.setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("제품 정보를 찾을 수 없습니다."));
    }
    // The frame shows the touch: orange while pressed.
    painter.setPen(QPen(isDown() ? touchstyle::kChosen : QColor(60, 60, 60), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

frm_S_LabelPreview::frm_S_LabelPreview(TerminalServices& services, const ResultRow& row, QWidget* parent)
    : QDialog(parent), m_services(services), m_row(row)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("라벨 미리보기"));
    frameTouchWindow(*this, QSize(15000, 11100), touchstyle::fromBgr(touchstyle::kTouchWindowBgr),
                     Qt::WindowStaysOnTopHint);
    placeTouchWindow(*this, nullptr, 0);

    auto* title = touchstyle::captionBox(QStringLiteral("라벨을 누르면 출력합니다"), this, 600);
    title->setObjectName(QStringLiteral("lblTitle"));
    TouchButton* close = faceButton(QStringLiteral("cmdClose"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    close->setFixedSize(touchstyle::fromTwips(2220), touchstyle::fromTwips(1200));
    close->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* labels = new QHBoxLayout;
    labels->setSpacing(24);
    labels->addStretch(1);
    labels->addWidget(labelColumn(BoxKind::Small));
    labels->addWidget(labelColumn(BoxKind::Large));
    labels->addStretch(1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 16, 20, 16);
    root->setSpacing(14);
    root->addWidget(title, 0, Qt::AlignHCenter);
    root->addLayout(labels, 1);
    root->addWidget(close, 0, Qt::AlignHCenter);
}

QWidget* frm_S_LabelPreview::labelColumn(BoxKind kind)
{
    const bool large = kind == BoxKind::Large;
    auto* column = new QWidget(this);
    const QString prints = large ? m_row.largeBoxPrints : m_row.smallBoxPrints;
    auto* caption =
        touchstyle::captionBox((large ? QStringLiteral("대포장 라벨") : QStringLiteral("소포장 라벨")) +
                                   QStringLiteral("  출력수 ") + (prints.isEmpty() ? QStringLiteral("-") : prints),
                               column, kPictureWidth);
    auto* picture = new LabelPicture(loadBoxLabel(m_services.db, m_row, kind, kName), kind, column);
    picture->setObjectName(large ? QStringLiteral("picLargeBox") : QStringLiteral("picSmallBox"));
    connect(picture, &QAbstractButton::clicked, this, [this, kind] { printBoxLabel(m_services, m_row, kind, this); });
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(caption);
    layout->addWidget(picture);
    layout->addStretch(1);
    return column;
}

void frm_S_LabelPreview::ask()
{
    exec();
}
