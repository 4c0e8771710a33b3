#pragma once

#include "data/ErrorLog.h"
#include "machinelink/LinkSettings.h"
#include "machinelink/PressHistory.h"

#include <QList>
#include <QObject>

#include <map>

class Clock;
class MachineLink;

// The press links of this terminal, one per linked machine, each with its state file
// "machinelink-<equipment code>.json" in the program folder, and the cycles and short stops of them all
// in one press history.
class MachineLinks : public QObject {
    Q_OBJECT
public:
    MachineLinks(const QList<LinkSettings>& settings, const QString& programFolder, const Clock& clock,
                 QObject* parent = nullptr);
    ~MachineLinks() override;

    // The machine's link; nullptr when it has none.
    MachineLink* find(const QString& equipmentCode) const;
    QList<MachineLink*> all() const;
    void startAll();
    PressHistory& history() { return m_history; }

private:
    const ErrorLog m_log;
    PressHistory m_history;
    std::map<QString, MachineLink*> m_links;
};
