#pragma once

#include <QLabel>

// A label that can be touched to change its value (a count, a time, a name opening a keypad or a
// picker): once clickable it shows so and emits clicked() on a press released inside it.
class TouchLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TouchLabel(QWidget* parent = nullptr);

    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_clickable = false;
};
