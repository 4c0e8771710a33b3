#pragma once

#include <QWidget>

class Database;
class TouchLabel;

// The plant selection: two very large labels, each choosing the database of one plant. A touch
// sets the database name, emits plantChosen() and closes the screen; the work order list that
// follows is the caller's. Nobody is signed in this way.
class frm_S_Login final : public QWidget {
    Q_OBJECT
public:
    explicit frm_S_Login(Database& db, QWidget* parent = nullptr);

Q_SIGNALS:
    void plantChosen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TouchLabel* plantLabel(const QString& name, const QString& caption, const QString& dbName);

    Database& m_db;
    TouchLabel* lbl_orv = nullptr;
    TouchLabel* lbl_navelo = nullptr;
};
