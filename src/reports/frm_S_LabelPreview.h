#pragma once

#include "reports/BoxLabel.h"
#include "reports/BoxLabelLayout.h"
#include "reports/ResultRow.h"

#include <QAbstractButton>
#include <QDialog>

#include <optional>

struct TerminalServices;

// A picture of one box label as it will print; a touch on it prints it.
class LabelPicture final : public QAbstractButton {
    Q_OBJECT
public:
    LabelPicture(const std::optional<BoxLabelValues>& values, BoxKind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Made once: its Hangul pictures are drawn with the font, too slow for every repaint.
    std::optional<QList<LabelElement>> m_layout;
};

// Both box labels of a results row drawn from the values they print with (product master, lot,
// counts), so that an operator sees a wrong part number before wasting labels. Touching the small
// box label (`picSmallBox`) or the large one (`picLargeBox`) prints that label; `cmdClose` closes.
class frm_S_LabelPreview final : public QDialog {
    Q_OBJECT
public:
    frm_S_LabelPreview(TerminalServices& services, const ResultRow& row, QWidget* parent = nullptr);

    // Shows the preview modally until it is closed.
    void ask();

private:
    QWidget* labelColumn(BoxKind kind);

    TerminalServices& m_services;
    ResultRow m_row;
};
