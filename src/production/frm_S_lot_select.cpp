#include "production/frm_S_lot_select.h"

#include "data/Database.h"
#include "grid/SpreadView.h"
#include "input/MessageBoxNotifier.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "input/frm_MSG_001.h"
#include "terminal/TerminalServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_lot_select");
const QString kCaption = QStringLiteral("투입 LOT 선택");

const GridColumn kColumns[] = {
    {.id = lotselectcolumn::kLotNo, .width = 30},
    {.id = lotselectcolumn::kStock, .width = 15, .type = gridcell::Number, .halign = 2, .decimals = 2},
    {.id = lotselectcolumn::kProductCode, .width = 15, .hidden = true},
    {.id = lotselectcolumn::kLotClass1, .width = 15, .hidden = true},
    {.id = lotselectcolumn::kLotClass2, .width = 15, .hidden = true},
    {.id = lotselectcolumn::kReceived, .width = 15, .halign = 2},
};

} // namespace

frm_S_lot_select::frm_S_lot_select(TerminalServices& services, const RunningJob& job, QWidget* parent)
    : QDialog(parent), m_services(services), m_job(job), m_grid(services.db)
{
    setObjectName(kName);
    setWindowTitle(kCaption);
    // Three fifths of the room wide and two thirds high, in its middle.
    // Centred over the screen behind it (the day report covers the screen), else the primary screen.
    const QRect room = touchRoom(parent ? parent->window() : nullptr);
    frameTouchWindow(*this, QSize(room.width() * 3 / 5, room.height() * 2 / 3) * touchstyle::kTwipsPerPixel,
                     touchstyle::fromBgr(touchstyle::kTouchWindowBgr), Qt::WindowStaysOnTopHint);
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(room.center());
    move(frame.topLeft());

    auto* title = touchstyle::captionBox(kCaption, this, 200);
    title->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    // The lot the grid row draws from now, so that the operator sees what a choice replaces.
    lblCurrentLot = new QLabel(this);
    lblCurrentLot->setObjectName(QStringLiteral("lblCurrentLot"));
    lblCurrentLot->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    lblCurrentLot->setStyleSheet(QStringLiteral("color: #000000; background: #FFFFFF; padding: 4px 8px;"));
    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));

    txtBarcode = new QLineEdit(this);
    txtBarcode->setObjectName(QStringLiteral("txtBarcode"));
    txtBarcode->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    txtBarcode->setMinimumHeight(touchstyle::kMinTouchTarget);
    TouchButton* save = faceButton(QStringLiteral("cmdSave"), QStringLiteral("저장"), touchstyle::kConfirmFace, this);
    TouchButton* close = faceButton(QStringLiteral("Command14"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    auto* scan = new QHBoxLayout;
    scan->setSpacing(8);
    scan->addWidget(touchstyle::captionBox(QStringLiteral("바코드 스캔"), this, 160));
    scan->addWidget(txtBarcode, 1);
    auto* commands = new QHBoxLayout;
    commands->setSpacing(8);
    commands->addStretch(1);
    commands->addWidget(save);
    commands->addWidget(close);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(title);
    top->addWidget(lblCurrentLot, 1);
    root->addLayout(top);
    root->addWidget(ss, 1);
    root->addLayout(scan);
    root->addLayout(commands);

    // The row and the job the lot is chosen for, kept in the named fields the operator does not see.
    for (const char* name :
         {"lblProduct_code", "lbl_lot_no", "lblSProduct_code", "lblOp_seq_sub", "lblequipment_code"}) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromUtf8(name));
        label->hide();
        m_hiddenFields.insert(label->objectName(), label);
    }
    setHidden(QStringLiteral("lblSProduct_code"), job.productCode);
    setHidden(QStringLiteral("lblOp_seq_sub"), job.opSeqSub);

    connect(save, &QPushButton::clicked, this, &frm_S_lot_select::onSave);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtBarcode, &QLineEdit::returnPressed, this, &frm_S_lot_select::onBarcode);

    m_grid.setSpr(ss);
    lsGridInit();
}

void frm_S_lot_select::lsProductCode(const QString& argProductCode, const QString& argLot_no,
                                     const QString& argOpSeqSub, const QString& argEquipment_code)
{
    m_productCode = argProductCode;
    m_lotNo = argLot_no;
    m_opSeqSub = argOpSeqSub;
    m_equipmentCode = argEquipment_code;
    setHidden(QStringLiteral("lblProduct_code"), argProductCode);
    setHidden(QStringLiteral("lbl_lot_no"), argLot_no);
    setHidden(QStringLiteral("lblequipment_code"), argEquipment_code);
    lblCurrentLot->setText(QStringLiteral("현재 LOT: ") + (argLot_no.isEmpty() ? QStringLiteral("없음") : argLot_no));
    lsQuery();
}

void frm_S_lot_select::setHidden(const QString& name, const QString& text)
{
    m_hiddenFields.value(name)->setText(text);
}

void frm_S_lot_select::lsGridInit()
{
    m_grid.SetInit(0, int(std::size(kColumns)), 40, 2, 16, true, true, false, QStringLiteral("1"), true);
    m_grid.setColumns(kColumns);
}

void frm_S_lot_select::lsQuery()
{
    m_grid.SetbindRS(
        lotSelectQuery(m_services.db.dialect(), m_productCode, m_services.clock.today().toString(Qt::ISODate)), kName);
}

void frm_S_lot_select::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_grid.fitColumnsToWidth();
}

void frm_S_lot_select::onSave()
{
    // Only a row the operator has touched counts.
    const QModelIndex current = ss->currentIndex();
    if (!current.isValid() || !ss->selectionModel()->isSelected(current))
        return frm_MSG_001::inform(parentWidget(), this, QStringLiteral("목록에서 투입할 LOT를 먼저 선택하세요."));
    const int row = current.row() + 1;
    take(m_grid.TextWithColID(lotselectcolumn::kLotNo, row),
         m_grid.ValueWithColID(lotselectcolumn::kStock, row).toDouble());
}

void frm_S_lot_select::take(const QString& lotNo, double stock)
{
    const QString older = olderLotWithStock(m_services.db, m_productCode, lotNo, m_job.orderDate, kName);
    if (!older.isEmpty() && older != lotNo && !drawAnyway(older))
        return;
    m_chosen = ChosenLot{lotNo, stock};
    accept();
}

bool frm_S_lot_select::drawAnyway(const QString& olderLot)
{
    const auto box =
        makeMessageBox(QStringLiteral("입력오류"),
                       QStringLiteral("LOT NO (") + olderLot + QStringLiteral(") 가 먼저 투입 되어야 합니다.") + u'\n' +
                           QStringLiteral("무시하고 투입 하시겠습니까?"),
                       Notifier::Icon::Error, QMessageBox::Yes | QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

void frm_S_lot_select::onBarcode()
{
    const ScannedLot scanned = readLotBarcode(txtBarcode->text());
    txtBarcode->clear();
    const auto refuse = [&](const QString& text) {
        m_services.notifier.message(QStringLiteral("오류"), text, Notifier::Icon::Error);
    };
    if (scanned.productCode != m_productCode)
        return refuse(QStringLiteral("해당제품의 LOT가 아닙니다.."));
    Rows read;
    // A failed read was shown by the data layer; a lot without ledger rows sums to NULL.
    if (!m_services.db.OpenRows(
            lotStockOfQuery(m_productCode, scanned.lotNo, m_services.clock.today().toString(Qt::ISODate)), kName, read))
        return;
    const QVariant stock = read.value(0, QStringLiteral("stock"));
    if (stock.isNull())
        return refuse(QStringLiteral("등록되지 않은 LOT입니다.\n(") + scanned.lotNo + u')');
    if (stock.toDouble() <= 0)
        return refuse(QStringLiteral("재고가 없는 LOT입니다.\n(") + scanned.lotNo + u')');
    // The same first-in first-out rule as a lot touched in the list.
    take(scanned.lotNo, stock.toDouble());
}

std::optional<ChosenLot> frm_S_lot_select::ask()
{
    m_chosen.reset();
    txtBarcode->setFocus();
    exec();
    return m_chosen;
}
