#include "workorders/frm_S_Jakup.h"

#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/CaptionValueBox.h"
#include "input/KeyboardField.h"
#include "input/SaveOutcome.h"
#include "input/TouchStyle.h"
#include "input/frm_MSG_001.h"
#include "workorders/NewWorkOrder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_Jakup");
constexpr int kBarHeight = 72;

namespace col = productcolumn;

// onSave() reads the product code, the part number and the remaining quantity back by these
// identifiers. The hidden product code column is therefore needed although the operator does not
// see it.
const GridColumn kColumns[] = {
    {.id = col::kCarCode, .width = 0, .hidden = true},
    {.id = col::kCarName, .width = 20},
    {.id = col::kProductCode, .width = 0, .hidden = true},
    {.id = col::kPartNo, .width = 40},
    {.id = col::kProductName, .width = 60},
    {.id = col::kRemaining, .width = 20, .type = gridcell::Number, .halign = 1},
};

QPushButton* barButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    button->setFixedSize(180, kBarHeight);
    // Without focus the bar buttons do not take it from the search box when they are touched.
    button->setFocusPolicy(Qt::NoFocus);
    touchstyle::setFace(*button, face);
    return button;
}

// A box that is not shown but holds a code; lsQuery() and onSave() read it as they would a visible
// field.
QLineEdit* hiddenBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->hide();
    return box;
}

} // namespace

frm_S_Jakup::frm_S_Jakup(const TerminalServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_services(services), m_grid(services.db)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("작업지시 등록"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize());
    move(0, 0);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(232, 236, 242));
    setPalette(back);

    auto* band = new QWidget(this);
    band->setAutoFillBackground(true);
    QPalette bandColours = band->palette();
    bandColours.setColor(QPalette::Window, touchstyle::kHeaderBand);
    bandColours.setColor(QPalette::WindowText, touchstyle::kHeaderText);
    band->setPalette(bandColours);
    auto* title = new QLabel(QStringLiteral("작업지시 등록"), band);
    title->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 24, true));
    cmdSave = barButton(QStringLiteral("cmdSave"), QStringLiteral("저  장"), touchstyle::kConfirmFace, band);
    Command14 = barButton(QStringLiteral("Command14"), QStringLiteral("닫  기"), touchstyle::kCancelFace, band);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(16, 8, 16, 8);
    bandLayout->setSpacing(12);
    bandLayout->addWidget(title, 1);
    bandLayout->addWidget(cmdSave);
    bandLayout->addWidget(Command14);

    m_processBox = new CaptionValueBox(QStringLiteral("공 정 명"), QStringLiteral("txtprocess_name"), this);
    m_equipmentBox = new CaptionValueBox(QStringLiteral("설 비 명"), QStringLiteral("txtequipment_name"), this);
    txtprocess_code = hiddenBox(QStringLiteral("txtprocess_code"), this);
    txtequipment_code = hiddenBox(QStringLiteral("txtequipment_code"), this);

    // The part-number search: a caption as the boxes beside it have, and a text box to type into.
    auto* pumbunCaption = new QLabel(QStringLiteral("품 번"), this);
    pumbunCaption->setFont(m_processBox->caption()->font());
    pumbunCaption->setAlignment(Qt::AlignCenter);
    pumbunCaption->setPalette(m_processBox->caption()->palette());
    pumbunCaption->setAutoFillBackground(true);
    pumbunCaption->setMinimumHeight(touchstyle::kMinTouchTarget);
    txtPumbun = new QLineEdit(this);
    txtPumbun->setObjectName(QStringLiteral("txtPumbun"));
    txtPumbun->setFont(m_processBox->caption()->font());
    txtPumbun->setMinimumHeight(touchstyle::kMinTouchTarget);
    txtPumbun->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 192); border: 1px solid black; }"));
    openKeyboardOnTouch(*txtPumbun);

    cmd_query = barButton(QStringLiteral("cmd_query"), QStringLiteral("조  회"), touchstyle::kFunctionFace, this);

    auto* fields = new QHBoxLayout;
    fields->setSpacing(12);
    fields->addWidget(m_processBox, 3);
    fields->addWidget(m_equipmentBox, 4);
    fields->addWidget(pumbunCaption, 2);
    fields->addWidget(txtPumbun, 3);
    fields->addWidget(cmd_query);

    sprProduct = new SpreadView(this);
    sprProduct->setObjectName(QStringLiteral("sprProduct"));

    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 12, 12, 12);
    content->setSpacing(12);
    content->addLayout(fields);
    content->addWidget(sprProduct, 1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(band);
    root->addLayout(content, 1);

    connect(cmd_query, &QPushButton::clicked, this, &frm_S_Jakup::lsQuery);
    connect(cmdSave, &QPushButton::clicked, this, &frm_S_Jakup::onSave);
    connect(Command14, &QPushButton::clicked, this, &QWidget::close);

    m_grid.setSpr(sprProduct);
    sprProduct->viewport()->installEventFilter(this);
    lsGridInit();
    lsQuery();
}

// The search is cleared and the codes are set before lsQuery(), since the query takes its
// conditions from these boxes. A search left from the last use would otherwise narrow the new
// list.
void frm_S_Jakup::openFor(const QString& processCode, const QString& processName, const QString& equipmentCode,
                          const QString& equipmentName)
{
    txtPumbun->clear();
    show();
    raise();
    activateWindow();
    setProcessAndMachine(processCode, processName, equipmentCode, equipmentName);
    lsQuery();
}

// Only stores the values and runs no query, so the grid still shows the products of the former
// machine until lsQuery() is called. The codes drive query and save, the names are for display.
void frm_S_Jakup::setProcessAndMachine(const QString& processCode, const QString& processName,
                                       const QString& equipmentCode, const QString& equipmentName)
{
    txtprocess_code->setText(processCode);
    m_processBox->value()->setText(processName);
    txtequipment_code->setText(equipmentCode);
    m_equipmentBox->value()->setText(equipmentName);
}

void frm_S_Jakup::lsGridInit()
{
    m_grid.SetInit(0, int(std::size(kColumns)), 55, 0, 18, true, true, false, QStringLiteral("1"), true);
    m_grid.setColumns(kColumns);
}

// Runs on the query button, in the constructor and from openFor(). Typing in the search box alone
// does not refresh the grid. The date comes from the terminal services' clock, not straight from
// the system.
void frm_S_Jakup::lsQuery()
{
    m_grid.SetbindRS(newWorkOrderProductQuery(m_services.db.dialect(), txtprocess_code->text(),
                                              txtequipment_code->text(), CleanText(txtPumbun->text()),
                                              m_services.clock.today()),
                     kName);
}

int frm_S_Jakup::chosenRow() const
{
    // A table can have a current cell that is not selected, so both are asked for; otherwise a
    // product that is not highlighted could be saved. Table rows count from 0 and grid rows from
    // 1: the first row gives 1, which leaves 0 free for no choice.
    const QModelIndex current = sprProduct->currentIndex();
    return current.isValid() && sprProduct->selectionModel()->isSelected(current) ? current.row() + 1 : 0;
}

void frm_S_Jakup::onSave()
{
    const int row = chosenRow();
    if (row == 0) {
        showMessage(QStringLiteral("작업지시를 등록할 품목을 선택하여 주십시요."));
        return;
    }
    // Taken from the chosen row as it was last queried. Process and machine come from the hidden
    // boxes, which hold what openFor() was given and not what the operator typed.
    const NewWorkOrder order{txtprocess_code->text(), txtequipment_code->text(),
                             m_grid.TextWithColID(col::kProductCode, row), m_grid.TextWithColID(col::kPartNo, row),
                             m_grid.ValueWithColID(col::kRemaining, row).toDouble()};
    const NewWorkOrderSave save =
        saveNewWorkOrder(m_services.db, order, m_services.clock.now(), m_services.signIn.gEmployeeNo, kName);
    // Success is announced and the window closed only after a commit. In the other case the window
    // stays open, so the choice is still there for another attempt.
    if (reportUncommitted(save.result, SaveFailure::InformationBox, m_services.notifier, parentWidget(), this)) {
        showMessage(QStringLiteral("저장이 완료되었습니다."));
        close();
    }
}

void frm_S_Jakup::showMessage(const QString& text)
{
    // The parent is the window that opened this one; it is null when the screen was created
    // without a parent.
    frm_MSG_001::inform(parentWidget(), this, text);
}

bool frm_S_Jakup::eventFilter(QObject* watched, QEvent* event)
{
    // The grid learns its width from the layout, after this window's own resize.
    if (watched == sprProduct->viewport() && event->type() == QEvent::Resize)
        m_grid.fitColumnsToWidth();
    // The base class returns false here, so the viewport still handles the resize itself.
    return QWidget::eventFilter(watched, event);
}
