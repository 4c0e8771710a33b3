#pragma once

#include <QPushButton>

// A large push button of the operator screens. A chosen button (the current screen, process,
// machine or filter) is orange, every other one near-white; screens tell the choice by this alone.
// The tag carries the code behind the caption (a process or machine code).
class TouchButton;

// A command button of the dialogs, at least 150 wide, in one face colour.
TouchButton* faceButton(const QString& name, const QString& text, const QColor& face, QWidget* parent);

class TouchButton final : public QPushButton {
    Q_OBJECT
public:
    explicit TouchButton(const QString& text = {}, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }

    void setTag(const QString& tag) { m_tag = tag; }
    QString tag() const { return m_tag; }

private:
    bool m_chosen = false;
    QString m_tag;
};
