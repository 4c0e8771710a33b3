#include "production/MoveSheet.h"

#include "production/RunningJob.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>
#include <zip.h>

namespace {

// A column's letters ("B", "AA") as its number from 1; 0 when the reference holds none.
int columnOf(QStringView reference)
{
    int column = 0;
    for (QChar c : reference) {
        if (!c.isLetter())
            break;
        column = column * 26 + (c.toUpper().unicode() - u'A' + 1);
    }
    return column;
}

QString columnLetters(int column)
{
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

// The archive being filled; discarded unless closed.
class Archive {
public:
    explicit Archive(const QString& path)
    {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), 0, &error);
        if (!m_zip) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, error);
            m_openError = QString::fromUtf8(zip_error_strerror(&reason));
            zip_error_fini(&reason);
        }
    }
    ~Archive()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* get() const { return m_zip; }
    QString openError() const { return m_openError; }
    QString lastError() const { return m_zip ? QString::fromUtf8(zip_strerror(m_zip)) : m_openError; }

    // The member's bytes; nothing when it is missing or unreadable.
    std::optional<QByteArray> read(const QString& name) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const QByteArray encoded = name.toUtf8();
        if (zip_stat(m_zip, encoded.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        zip_file_t* file = zip_fopen(m_zip, encoded.constData(), 0);
        if (!file)
            return std::nullopt;
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (read != zip_int64_t(stat.size))
            return std::nullopt;
        return bytes;
    }

    // Replaces the member with `bytes`, which must live until close().
    bool replace(const QString& name, const QByteArray& bytes)
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
        if (index < 0)
            return false;
        zip_source_t* source = zip_source_buffer(m_zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source)
            return false;
        if (zip_file_replace(m_zip, zip_uint64_t(index), source, 0) != 0) {
            zip_source_free(source);
            return false;
        }
        return true;
    }

    bool close()
    {
        if (zip_close(m_zip) != 0)
            return false;
        m_zip = nullptr;
        return true;
    }

private:
    zip_t* m_zip = nullptr;
    QString m_openError;
};

// The value of attribute `name` of every element `element` in `xml`, by the value of attribute `key`.
QMap<QString, QString> attributeMap(const QByteArray& xml, const QString& element, const QString& key,
                                    const QString& name)
{
    QMap<QString, QString> found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != element)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        QString value;
        for (const QXmlStreamAttribute& a : attributes) {
            if (a.name() == name)
                value = a.value().toString();
        }
        found.insert(attributes.value(key).toString(), value);
    }
    return found;
}

// The member holding the sheet named `sheetName`; empty when the workbook has none.
QString sheetMember(const Archive& archive, const QString& sheetName)
{
    const std::optional<QByteArray> workbook = archive.read(QStringLiteral("xl/workbook.xml"));
    const std::optional<QByteArray> relations = archive.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !relations)
        return {};
    // The sheet's relation id is its attribute "r:id", whatever the prefix: the one named "id".
    const QString id =
        attributeMap(*workbook, QStringLiteral("sheet"), QStringLiteral("name"), QStringLiteral("id")).value(sheetName);
    if (id.isEmpty())
        return {};
    const QString target =
        attributeMap(*relations, QStringLiteral("Relationship"), QStringLiteral("Id"), QStringLiteral("Target"))
            .value(id);
    if (target.isEmpty())
        return {};
    return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
}

// Copies the reader's token as it was written: names with their own prefixes and the namespace
// declarations where they stood (the writer's own namespace handling would rename the prefixes).
void copyToken(const QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartElement:
        writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration& d : reader.namespaceDeclarations()) {
            const QString name =
                d.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + d.prefix().toString();
            writer.writeAttribute(name, d.namespaceUri().toString());
        }
        for (const QXmlStreamAttribute& a : reader.attributes())
            writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        break;
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    default:
        writer.writeCurrentToken(reader);
        break;
    }
}

// Rewrites a worksheet's XML with the cells written in; everything else is copied token by token.
class SheetWriter {
public:
    SheetWriter(const QList<MoveSheetCell>& cells)
    {
        for (const MoveSheetCell& cell : cells)
            m_pending[cell.row].insert(cell.column, cell.text);
    }

    QByteArray rewrite(const QByteArray& xml, QString& error)
    {
        QByteArray out;
        QXmlStreamReader reader(xml);
        QXmlStreamWriter writer(&out);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"sheetData") {
                m_prefix = reader.prefix().toString();
                copyToken(reader, writer);
            } else if (reader.isStartElement() && reader.name() == u"row") {
                const int row = reader.attributes().value(QStringLiteral("r")).toInt();
                writeRowsBefore(writer, row);
                copyToken(reader, writer);
                m_row = row;
            } else if (reader.isStartElement() && reader.name() == u"c" && m_pending.contains(m_row)) {
                const QXmlStreamAttributes attributes = reader.attributes();
                const int column = columnOf(attributes.value(QStringLiteral("r")));
                writeCellsBefore(writer, column);
                if (m_pending[m_row].contains(column)) {
                    reader.skipCurrentElement();
                    writeCell(writer, m_row, column, m_pending[m_row].take(column), attributes);
                } else {
                    copyToken(reader, writer);
                }
            } else if (reader.isEndElement() && reader.name() == u"row") {
                writeCellsBefore(writer, INT_MAX);
                m_pending.remove(m_row);
                m_row = 0;
                copyToken(reader, writer);
            } else if (reader.isEndElement() && reader.name() == u"sheetData") {
                writeRowsBefore(writer, INT_MAX);
                copyToken(reader, writer);
            } else {
                copyToken(reader, writer);
            }
        }
        if (reader.hasError())
            error = reader.errorString();
        else if (!m_pending.isEmpty())
            error = QStringLiteral("시트에 셀 목록(sheetData)이 없습니다.");
        return out;
    }

private:
    QString qualified(const QString& name) const { return m_prefix.isEmpty() ? name : m_prefix + u':' + name; }

    // The pending rows above `row`, each a new row element.
    void writeRowsBefore(QXmlStreamWriter& writer, int row)
    {
        while (!m_pending.isEmpty() && m_pending.firstKey() < row) {
            const int r = m_pending.firstKey();
            writer.writeStartElement(qualified(QStringLiteral("row")));
            writer.writeAttribute(QStringLiteral("r"), QString::number(r));
            const QMap<int, QString> cells = m_pending.take(r);
            for (auto it = cells.begin(); it != cells.end(); ++it)
                writeCell(writer, r, it.key(), it.value(), {});
            writer.writeEndElement();
        }
    }

    // The pending cells of the current row left of `column`.
    void writeCellsBefore(QXmlStreamWriter& writer, int column)
    {
        QMap<int, QString>& cells = m_pending[m_row];
        while (!cells.isEmpty() && cells.firstKey() < column) {
            const int c = cells.firstKey();
            writeCell(writer, m_row, c, cells.take(c), {});
        }
    }

    // An inline string cell; an existing cell's style (and other attributes but its type) is kept.
    void writeCell(QXmlStreamWriter& writer, int row, int column, const QString& text,
                   const QXmlStreamAttributes& existing)
    {
        writer.writeStartElement(qualified(QStringLiteral("c")));
        writer.writeAttribute(QStringLiteral("r"), columnLetters(column) + QString::number(row));
        for (const QXmlStreamAttribute& a : existing) {
            if (a.qualifiedName() != u"r" && a.qualifiedName() != u"t")
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        }
        writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        writer.writeStartElement(qualified(QStringLiteral("is")));
        writer.writeStartElement(qualified(QStringLiteral("t")));
        writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        writer.writeCharacters(text);
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndElement();
    }

    QMap<int, QMap<int, QString>> m_pending; // row -> column -> text
    QString m_prefix;
    int m_row = 0;
};

} // namespace

QString MoveSheetCell::reference() const
{
    return columnLetters(column) + QString::number(row);
}

QList<MoveSheetCell> moveSheetCells(const RunningJob& job, const QString& workCenterTitle, const QDate& today)
{
    return {
        {1, 1, QStringLiteral("공정이동표(공정명 :") + workCenterTitle + u')'},
        {2, 2, job.productName},
        {3, 2, job.carName},
        {4, 2, QString::number(job.good, 'g', 15) + QStringLiteral("EA")},
        {5, 2, job.worker.name},
        {6, 2, today.toString(QStringLiteral("yyyy-MM-dd"))},
        {7, 2, u'*' + job.lotNo + u'/' + job.productCode + u'*'},
        {8, 2, job.lotNo},
    };
}

QString fillSheetCopy(const QString& templatePath, const QString& outputPath, const QString& sheetName,
                      const QList<MoveSheetCell>& cells)
{
    if (!QFileInfo(templatePath).isFile())
        return QStringLiteral("공정이동표 양식 파일이 없습니다.\n%1").arg(templatePath);
    const QString partPath = outputPath + QStringLiteral(".part");
    QFile::remove(partPath);
    if (!QFile::copy(templatePath, partPath))
        return QStringLiteral("공정이동표 파일을 만들 수 없습니다.\n%1").arg(outputPath);
    // The copy is writable whatever the template's permissions.
    QFile::setPermissions(partPath, QFile::permissions(partPath) | QFile::WriteOwner);
    const auto fail = [&](const QString& reason) {
        QFile::remove(partPath);
        return reason;
    };
    QByteArray rewritten; // read by the archive when it closes
    {
        Archive archive(partPath);
        if (!archive.get())
            return fail(
                QStringLiteral("공정이동표 양식을 열 수 없습니다: %1\n%2").arg(archive.openError(), templatePath));
        const QString member = sheetMember(archive, sheetName);
        const std::optional<QByteArray> sheet = member.isEmpty() ? std::nullopt : archive.read(member);
        if (!sheet)
            return fail(QStringLiteral("공정이동표 양식에 시트 '%1'이(가) 없습니다.\n%2").arg(sheetName, templatePath));
        QString error;
        rewritten = SheetWriter(cells).rewrite(*sheet, error);
        if (!error.isEmpty())
            return fail(QStringLiteral("공정이동표 양식을 읽을 수 없습니다: %1\n%2").arg(error, templatePath));
        if (!archive.replace(member, rewritten) || !archive.close())
            return fail(
                QStringLiteral("공정이동표 파일을 저장하지 못했습니다: %1\n%2").arg(archive.lastError(), outputPath));
    }
    QFile::remove(outputPath);
    if (!QFile::rename(partPath, outputPath))
        return fail(QStringLiteral("공정이동표 파일을 저장하지 못했습니다.\n%1").arg(outputPath));
    return {};
}
