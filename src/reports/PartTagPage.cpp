#include "reports/PartTagPage.h"

#include "reports/Barcode.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The right tag is the left one moved this far (twips).
constexpr int kCopyOffset = 7937;
constexpr int kLineWidth = 20;
// The bar code's bars leave Code 39's quiet zone free on either side of its box, and the production
// row number below them.
constexpr int kQuietZone = 180;
constexpr int kBarsHeight = 380;

const QColor kCarModelFill(224, 224, 224);
const QColor kCarModelText(192, 192, 192);

QFont tagFont(int twipsHigh, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Malgun Gothic"), QStringLiteral("맑은 고딕"), QStringLiteral("NanumGothic"),
                      QStringLiteral("NanumBarunGothic")});
    font.setPixelSize(twipsHigh);
    font.setBold(bold);
    return font;
}

void box(QPainter& painter, const QRect& rect)
{
    painter.drawRect(rect);
}

// A single-line text inside its box: captions centred, values from the box's left edge.
void text(QPainter& painter, const QRect& rect, const QString& value, Qt::Alignment align, int height = 300,
          bool bold = true)
{
    painter.setFont(tagFont(height, bold));
    painter.drawText(rect, int(align | Qt::AlignVCenter | Qt::TextSingleLine), value);
}

// A caption box and its value box side by side.
void row(QPainter& painter, const QRect& caption, const QString& captionText, const QRect& value,
         const QString& valueText)
{
    box(painter, caption);
    box(painter, value);
    text(painter, caption, captionText, Qt::AlignHCenter);
    text(painter, value, valueText, Qt::AlignLeft);
}

void drawTag(QPainter& painter, const PartTagCopy& copy, const QString& carModel)
{
    painter.setPen(QPen(Qt::black, kLineWidth));
    painter.setBrush(Qt::NoBrush);

    const QRect carModelBlock(1725, 2355, 3465, 2340);
    painter.fillRect(carModelBlock, kCarModelFill);
    painter.save();
    painter.setPen(kCarModelText);
    text(painter, carModelBlock, carModel, Qt::AlignHCenter, 900);
    painter.restore();

    text(painter, QRect(300, 307, 2265, 465), QStringLiteral("부품식별표"), Qt::AlignLeft, 420);
    text(painter, QRect(2340, 307, 2265, 465), QStringLiteral("  (주)ORV"), Qt::AlignLeft, 380);

    // The bar code's data is the number between the start and stop characters, which zint adds.
    const QRect barcodeBox(4230, 230, 3465, 675);
    QString data = copy.barcode;
    if (data.startsWith(u'*') && data.endsWith(u'*') && data.size() >= 2)
        data = data.mid(1, data.size() - 2);
    drawBarcode(
        painter,
        QRectF(barcodeBox.left() + kQuietZone, barcodeBox.top(), barcodeBox.width() - 2 * kQuietZone, kBarsHeight),
        BarcodeKind::Code39, data);
    painter.setFont(tagFont(160, false));
    painter.drawText(QRect(5100, 630, 1950, 270), int(Qt::AlignHCenter | Qt::AlignTop), copy.recordNumber);

    row(painter, QRect(300, 800, 1410, 750), QStringLiteral("차 종"), QRect(1710, 800, 2280, 750), copy.carName);
    row(painter, QRect(3990, 800, 1410, 750), QStringLiteral("납품장소"), QRect(5400, 800, 2250, 750),
        QStringLiteral("(주)ORV"));
    row(painter, QRect(300, 1550, 1410, 750), QStringLiteral("품 번"), QRect(1710, 1550, 5945, 750), copy.partNo);
    row(painter, QRect(300, 2300, 1410, 750), QStringLiteral("수량"), QRect(1710, 2300, 5945, 750), copy.quantity);
    row(painter, QRect(300, 3050, 1410, 750), QStringLiteral("생산일자"), QRect(1710, 3050, 5945, 750),
        copy.productionDate);
    row(painter, QRect(300, 3800, 1410, 775), QStringLiteral("LOT_NO"), QRect(1710, 3800, 3135, 775), copy.lotNo);
    row(painter, QRect(300, 4575, 1410, 725), QStringLiteral("작업자"), QRect(1710, 4575, 3135, 725),
        copy.employeeName);

    // The inspection stamp: "검" over "사" in the caption box, the stamp box left empty.
    const QRect stampCaption(4845, 3800, 795, 1505);
    box(painter, stampCaption);
    box(painter, QRect(5640, 3800, 2010, 1500));
    text(painter, stampCaption.adjusted(0, 0, 0, -stampCaption.height() / 2), QStringLiteral("검"), Qt::AlignHCenter);
    text(painter, stampCaption.adjusted(0, stampCaption.height() / 2, 0, 0), QStringLiteral("사"), Qt::AlignHCenter);
}

} // namespace

QPageLayout partTagPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void drawPartTagPage(QPainter& painter, const PartTagPage& page)
{
    drawTag(painter, page.left, page.carModel);
    painter.save();
    painter.translate(kCopyOffset, 0);
    drawTag(painter, page.right, page.carModel);
    painter.restore();
}

void paintPartTagPages(QPagedPaintDevice& device, const QList<PartTagPage>& pages)
{
    QPainter painter(&device);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        drawPartTagPage(painter, pages.at(i));
        painter.restore();
    }
}

bool writePartTagPdf(const QString& path, const QList<PartTagPage>& pages)
{
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(partTagPageLayout());
    writer.setTitle(QStringLiteral("부품식별표"));
    paintPartTagPages(writer, pages);
    return QFile::exists(path) && QFileInfo(path).size() > 0;
}

QImage renderPartTagPage(const PartTagPage& page, int dpi)
{
    const QPageLayout layout = partTagPageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    QImage image(full.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(layout.paintRectPixels(dpi).topLeft());
    painter.scale(dpi / 1440.0, dpi / 1440.0);
    drawPartTagPage(painter, page);
    return image;
}
