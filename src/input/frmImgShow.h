#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QPixmap;

// The image viewer: a fixed window showing a picture stretched over all of it. Dragging with the
// left button moves the window; a double click closes it.
class frmImgShow final : public QWidget {
    Q_OBJECT
public:
    explicit frmImgShow(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* picImage = nullptr;
    bool m_dragging = false;
    QPoint m_dragFrom; // pointer position (screen) of the last drag step
};

// Opens the viewer on `picture`, non-modal; a viewer that is already open shows the new picture.
void ShowImage(const QPixmap& picture);
