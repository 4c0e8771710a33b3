#pragma once

#include "input/TouchLabel.h"

#include <QWidget>

// One field of a data screen: a caption box (yellow on dark blue) beside or above a value box
// (white; light yellow when touching it changes the value). The value label carries the field's
// name as its objectName, so the screen and its tests find it as the field itself.
class CaptionValueBox final : public QWidget {
    Q_OBJECT
public:
    CaptionValueBox(const QString& caption, const QString& valueName, QWidget* parent = nullptr,
                    Qt::Orientation orientation = Qt::Horizontal);

    QLabel* caption() const { return m_caption; }
    TouchLabel* value() const { return m_value; }

    // Light yellow and emitting value()->clicked().
    void setClickable(bool clickable);

private:
    QLabel* m_caption = nullptr;
    TouchLabel* m_value = nullptr;
};
