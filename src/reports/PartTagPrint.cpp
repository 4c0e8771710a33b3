#include "reports/PartTagPrint.h"

#include "input/SaveOutcome.h"
#include "terminal/TerminalServices.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

void addPdfSave(QPrintPreviewDialog& dialog, const QList<PartTagPage>& pages, Notifier& notifier)
{
    // The preview's own tool bar gets the PDF copy beside its print button.
    QToolBar* tools = dialog.findChild<QToolBar*>();
    if (!tools)
        return;
    QAction* save = tools->addAction(QStringLiteral("PDF 저장"));
    save->setObjectName(QStringLiteral("actSavePdf"));
    QObject::connect(save, &QAction::triggered, &dialog, [&dialog, pages, &notifier] {
        const QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("PDF로 저장"),
                                                          QDir::home().filePath(QStringLiteral("부품식별표.pdf")),
                                                          QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty() && !writePartTagPdf(path, pages))
            notifier.message(QStringLiteral("오류"), QStringLiteral("PDF 파일을 저장할 수 없습니다.\n") + path,
                             Notifier::Icon::Error);
    });
}

} // namespace

QPrintPreviewDialog* showPartTagPreview(const QList<PartTagPage>& pages, Notifier& notifier, QWidget* parent)
{
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(QStringLiteral("DataReport1"));
    dialog->setWindowTitle(QStringLiteral("부품식별표"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->printer()->setPageLayout(partTagPageLayout());
    dialog->printer()->setDocName(QStringLiteral("부품식별표"));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [pages](QPrinter* printer) { paintPartTagPages(*printer, pages); });
    addPdfSave(*dialog, pages, notifier);
    dialog->resize(1200, 860);
    dialog->show();
    return dialog;
}

void printPartTag(TerminalServices& services, const ResultRow& row, QWidget* parent)
{
    const std::optional<StagedPartTag> staged = stagePartTag(services.db, services.notifier, row);
    if (!staged || !reportUncommitted(staged->written, SaveFailure::ErrorBox, services.notifier, parent, parent))
        return;
    showPartTagPreview(staged->pages, services.notifier, parent);
}
