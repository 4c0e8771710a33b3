#include "input/CountdownDialog.h"

#include "input/TouchStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const QString kSecondsGap = QStringLiteral("   ");
const QString kLastLine = QStringLiteral("[취소]를 눌러주세요.");

} // namespace

CountdownDialog::CountdownDialog(const QString& firstLine, const QString& secondLine, const QWidget* reference,
                                 QWidget* parent)
    : TouchDialog(QSize(10950, 2220), touchstyle::kTouchWindowBgr, 0.25,
                  QStringList{firstLine, secondLine, kLastLine}.join(u'\n'), reference, parent)
{
    // Fixed geometry: the seconds label must sit exactly over the gap of the first line.
    QLabel* message = messageLabel();
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics metrics(message->font());
    const int lineHeight = metrics.lineSpacing();
    message->setGeometry(20, (height() - 3 * lineHeight) / 2, width() - 180, 3 * lineHeight + metrics.descent());

    Lb_Sec = new QLabel(QStringLiteral("5"), message);
    Lb_Sec->setObjectName(QStringLiteral("Lb_Sec"));
    Lb_Sec->setFont(message->font());
    Lb_Sec->setAlignment(Qt::AlignCenter);
    QPalette red = Lb_Sec->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Lb_Sec->setPalette(red);
    const int gapWidth = std::max(metrics.horizontalAdvance(kSecondsGap), metrics.horizontalAdvance(u'0'));
    const int gapCentre = metrics.horizontalAdvance(firstLine.left(firstLine.indexOf(kSecondsGap))) +
                          metrics.horizontalAdvance(kSecondsGap) / 2;
    Lb_Sec->setGeometry(gapCentre - gapWidth / 2, 0, gapWidth, lineHeight);

    QPushButton* cancel = cancelButton(QStringLiteral("Command14"));
    cancel->move(width() - cancel->width() - 20, (height() - cancel->height()) / 2);
    connect(cancel, &QPushButton::clicked, this, &CountdownDialog::reject);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &CountdownDialog::onTick);
}

void CountdownDialog::showEvent(QShowEvent* event)
{
    TouchDialog::showEvent(event);
    Timer2->start();
}

void CountdownDialog::onTick()
{
    const int shown = m_counter--;
    Lb_Sec->setText(QString::number(shown));
    if (shown == 0) {
        m_lvStartPop = true;
        accept();
    }
}

void CountdownDialog::done(int result)
{
    // A closed countdown must not go on and confirm behind the caller's back.
    Timer2->stop();
    if (result == QDialog::Rejected)
        m_lvStartPop = false;
    TouchDialog::done(result);
}
