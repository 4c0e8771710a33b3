#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

class IniFile;

// Where a press keeps a value its PLC or gateway gives over Modbus TCP.
struct ModbusPoint {
    enum class Table { HoldingRegister, InputRegister, Coil, DiscreteInput };
    Table table = Table::HoldingRegister;
    int address = 0; // zero-based, as on the wire
    bool operator==(const ModbusPoint&) const = default;
};

// The link of one machine (equipment code) to its press, from the installation's conf.ini: section
// [MACHINE_LINK <equipment code>]. Never a plant table: the link belongs to this terminal.
struct LinkSettings {
    QString equipmentCode;
    QString host;
    int port = 502;
    int unitId = 1;
    // The shot counter: 16 bits (one register) or 32 bits (two registers, high word first unless
    // lowWordFirst).
    ModbusPoint shotCounter;
    int counterBits = 16;
    bool lowWordFirst = false;
    // A coil or discrete input that is 1 while the press runs; none: a counter that stands still
    // for stopSeconds means stopped.
    std::optional<ModbusPoint> runningFlag;
    // A register holding the mould's cavities; none: the job's own (condition sheet, else 1).
    std::optional<ModbusPoint> cavities;
    int pollMs = 1000;
    // How long a request may wait for its answer; none: the poll interval, at most a second.
    std::optional<int> timeoutMs;
    int stopSeconds = 120;
    // The most shots a minute the press can make; 0: learned from the job's cycles.
    int maxShotsPerMinute = 0;

    int requestTimeoutMs() const { return timeoutMs.value_or(std::min(pollMs, 1000)); }
};

// Every machine link of the file; a section it cannot read is left out and its reason (Korean, with
// the section's name) added to `problems`.
QList<LinkSettings> readLinkSettings(const IniFile& ini, QStringList& problems);
