#include "data/IniFile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr int kValueBufferChars = 254;

// The file is ANSI text on the plants' PCs (Korean code page) and UTF-8 where it was written here.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder korean("CP949");
    if (korean.isValid())
        return korean.decode(bytes);
    return QString::fromLatin1(bytes);
}

// The profile API hands over the value without its outer spaces, cut to the buffer; the NULs of
// the buffer are removed and the rest trimmed again.
QString cleanValue(QString value)
{
    value = value.trimmed();
    value.truncate(kValueBufferChars);
    value.remove(QChar(u'\0'));
    return value.trimmed();
}

} // namespace

bool IniFile::load(const QString& path)
{
    m_entries.clear();
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString section;
    const QStringList lines = decode(file.readAll()).split(u'\n');
    for (QString line : lines) {
        line.remove(u'\r');
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            m_sections << section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || section.isEmpty())
            continue;
        m_entries.push_back({section, line.left(equals).trimmed(), cleanValue(line.mid(equals + 1))});
    }
    return true;
}

bool IniFile::hasSection(const QString& section) const
{
    return m_sections.contains(section, Qt::CaseInsensitive);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString& section : m_sections) {
        if (!names.contains(section, Qt::CaseInsensitive))
            names << section;
    }
    return names;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0 &&
            entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return std::nullopt;
}
