#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One INI file read the Windows way: sections and keys without regard to case, values cut to 254
// characters, NUL characters removed, outer spaces trimmed. Nothing is ever written back.
class IniFile {
public:
    bool load(const QString& path);
    bool hasSection(const QString& section) const;
    // The sections' names in file order, each once (the first spelling of a name written twice).
    QStringList sections() const;
    // The value, or nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    QList<Entry> m_entries;
    QStringList m_sections;
};
