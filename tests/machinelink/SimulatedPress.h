#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Presses simulated by press_sim.py (pymodbus), one Modbus TCP server on loopback per port, in a
// process of their own; stopped when the object goes.
class SimulatedPress {
public:
    SimulatedPress() = default;
    ~SimulatedPress();
    SimulatedPress(const SimulatedPress&) = delete;
    SimulatedPress& operator=(const SimulatedPress&) = delete;

    // Starts the presses on these ports with initial values such as "hr:100=65530" (extra
    // arguments as press_sim.py takes them) and waits until every port accepts. False with
    // problem() when it did not come up.
    bool start(const QList<quint16>& ports, const QStringList& arguments = {});
    // Kills the process: every press goes away without a word, as a press switched off.
    void kill();
    // Sets values of one press (its port's index) and waits until they are set.
    bool set(int press, const QString& table, int address, const QList<int>& values);
    QString problem() const { return m_problem; }

private:
    bool waitForLine(QByteArray& line);

    QProcess m_process;
    QString m_problem;
};

// A loopback port free at the moment.
quint16 freePort();
