#include "production/MoveSheet.h"

#include "production/RunningJob.h"
#include "production/StockMoves.h"
#include "reports/Barcode.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRect>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <functional>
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

    bool contains(const QString& name) const { return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0; }

    // Writes the member, replacing the one of that name; the archive keeps the bytes until it closes.
    bool write(const QString& name, const QByteArray& bytes)
    {
        m_written.append(bytes);
        zip_source_t* source =
            zip_source_buffer(m_zip, m_written.last().constData(), zip_uint64_t(m_written.last().size()), 0);
        if (!source)
            return false;
        if (zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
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
    QList<QByteArray> m_written;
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

// The member a relationship target of `source` names: relative to the source's folder, or from the
// package root when it starts with "/".
QString resolveTarget(const QString& source, const QString& target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QDir::cleanPath(QFileInfo(source).path() + u'/' + target);
}

// The relationship target by which the member `source` names the member `target`.
QString relativeTarget(const QString& source, const QString& target)
{
    return QDir(u'/' + QFileInfo(source).path()).relativeFilePath(u'/' + target);
}

// The relationships part of `member`: "xl/worksheets/sheet2.xml" -> "xl/worksheets/_rels/sheet2.xml.rels".
QString relationsOf(const QString& member)
{
    const QFileInfo file(member);
    return file.path() + QStringLiteral("/_rels/") + file.fileName() + QStringLiteral(".rels");
}

// The targets of a relationships part by their ids.
QMap<QString, QString> relationTargets(const QByteArray& relations)
{
    return attributeMap(relations, QStringLiteral("Relationship"), QStringLiteral("Id"), QStringLiteral("Target"));
}

// The relation id an element names by its attribute "r:id", whatever the prefix: the one named "id".
QString relationIdOf(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == u"id")
            return a.value().toString();
    }
    return {};
}

// A sheet of the workbook, in the workbook's order.
struct WorkbookSheet {
    QString name;
    QString member; // empty when its relationship names none
};

QList<WorkbookSheet> workbookSheets(const Archive& archive)
{
    const std::optional<QByteArray> workbook = archive.read(QStringLiteral("xl/workbook.xml"));
    const std::optional<QByteArray> relations = archive.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !relations)
        return {};
    const QMap<QString, QString> targets = relationTargets(*relations);
    QList<WorkbookSheet> sheets;
    QXmlStreamReader reader(*workbook);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"sheet")
            continue;
        const QString target = targets.value(relationIdOf(reader.attributes()));
        sheets.append({reader.attributes().value(QStringLiteral("name")).toString(),
                       target.isEmpty() ? QString() : resolveTarget(QStringLiteral("xl/workbook.xml"), target)});
    }
    return sheets;
}

// Attributes a copied start element takes: by qualified name, the new value, or nothing to leave it out.
using AttributeChanges = QList<std::pair<QString, std::optional<QString>>>;

// Writes a start element as it was read, with `changes`: its name with its own prefix and the
// namespace declarations where they stood (the writer's own namespace handling would rename the
// prefixes).
void writeStartElement(QXmlStreamWriter& writer, const QString& qualifiedName,
                       const QXmlStreamNamespaceDeclarations& declarations, const QXmlStreamAttributes& attributes,
                       const AttributeChanges& changes)
{
    writer.writeStartElement(qualifiedName);
    for (const QXmlStreamNamespaceDeclaration& d : declarations) {
        const QString name =
            d.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + d.prefix().toString();
        writer.writeAttribute(name, d.namespaceUri().toString());
    }
    for (const QXmlStreamAttribute& a : attributes) {
        const bool changed = std::any_of(changes.begin(), changes.end(),
                                         [&](const auto& change) { return change.first == a.qualifiedName(); });
        if (!changed)
            writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    }
    for (const auto& [name, value] : changes) {
        if (value)
            writer.writeAttribute(name, *value);
    }
}

// Copies the reader's token as it was written; a start element with `changes`.
void copyToken(const QXmlStreamReader& reader, QXmlStreamWriter& writer, const AttributeChanges& changes = {})
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartElement:
        writeStartElement(writer, reader.qualifiedName().toString(), reader.namespaceDeclarations(),
                          reader.attributes(), changes);
        break;
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    default:
        writer.writeCurrentToken(reader);
        break;
    }
}

// `xml` copied with `changes` made to every element named `element`.
QByteArray changeAttributes(const QByteArray& xml, QStringView element, const AttributeChanges& changes, QString& error)
{
    QByteArray out;
    QXmlStreamReader reader(xml);
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        copyToken(reader, writer, reader.isStartElement() && reader.name() == element ? changes : AttributeChanges{});
    }
    if (reader.hasError())
        error = reader.errorString();
    return out;
}

// `xml` copied with what `append` writes as the last children of its root element; `append` gets the
// root's prefix.
QByteArray appendToRoot(const QByteArray& xml, const std::function<void(QXmlStreamWriter&, const QString&)>& append,
                        QString& error)
{
    QByteArray out;
    QXmlStreamReader reader(xml);
    QXmlStreamWriter writer(&out);
    int depth = 0;
    QString prefix;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && depth++ == 0)
            prefix = reader.prefix().toString();
        if (reader.isEndElement() && --depth == 0)
            append(writer, prefix);
        copyToken(reader, writer);
    }
    if (reader.hasError())
        error = reader.errorString();
    return out;
}

QString qualifiedName(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + u':' + name;
}

// The workbook with the sheet `first` as its first, active sheet and the only visible one: a
// spreadsheet program shows it and a conversion to PDF prints it alone. Print areas and other names
// of one sheet follow their sheets to their new places.
QByteArray putSheetFirst(const QByteArray& xml, const QString& first, QString& error)
{
    struct Sheet {
        QString qualifiedName;
        QXmlStreamNamespaceDeclarations declarations;
        QXmlStreamAttributes attributes;
    };
    QList<Sheet> sheets;
    QList<int> newPlace; // by the sheet's place in the template
    QByteArray out;
    QXmlStreamReader reader(xml);
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"workbookView") {
            copyToken(reader, writer,
                      {{QStringLiteral("activeTab"), QStringLiteral("0")},
                       {QStringLiteral("firstSheet"), QStringLiteral("0")}});
        } else if (reader.isStartElement() && reader.name() == u"sheet") {
            sheets.append({reader.qualifiedName().toString(), reader.namespaceDeclarations(), reader.attributes()});
            reader.skipCurrentElement();
        } else if (reader.isEndElement() && reader.name() == u"sheets") {
            const auto isFirst = [&](const Sheet& sheet) {
                return sheet.attributes.value(QStringLiteral("name")) == first;
            };
            const int filled = int(std::find_if(sheets.begin(), sheets.end(), isFirst) - sheets.begin());
            if (filled == sheets.size()) {
                error = QStringLiteral("통합 문서에 시트 '%1'이(가) 없습니다.").arg(first);
                return {};
            }
            sheets.move(filled, 0);
            for (int i = 0; i < sheets.size(); ++i)
                newPlace.append(i == filled ? 0 : i < filled ? i + 1 : i);
            for (const Sheet& sheet : sheets) {
                const QString state = sheet.attributes.value(QStringLiteral("state")).toString();
                const std::optional<QString> hidden =
                    isFirst(sheet) ? std::nullopt
                                   : std::optional(state == u"veryHidden" ? state : QStringLiteral("hidden"));
                writeStartElement(writer, sheet.qualifiedName, sheet.declarations, sheet.attributes,
                                  {{QStringLiteral("state"), hidden}});
                writer.writeEndElement();
            }
            copyToken(reader, writer);
        } else if (reader.isStartElement() && reader.name() == u"definedName" &&
                   reader.attributes().hasAttribute(QStringLiteral("localSheetId"))) {
            const int place = reader.attributes().value(QStringLiteral("localSheetId")).toInt();
            copyToken(reader, writer,
                      {{QStringLiteral("localSheetId"), QString::number(newPlace.value(place, place))}});
        } else {
            copyToken(reader, writer);
        }
    }
    if (reader.hasError())
        error = reader.errorString();
    return out;
}

// The namespaces a picture's drawing uses.
const QString kSpreadsheetDrawingNs =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
const QString kDrawingNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kDrawingRelation =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing");
const QString kImageRelation =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
const QString kDrawingContentType = QStringLiteral("application/vnd.openxmlformats-officedocument.drawing+xml");

// Worksheet children that follow the drawing, in the order the format gives them.
const QStringList kAfterDrawing = {
    QStringLiteral("legacyDrawing"),   QStringLiteral("legacyDrawingHF"), QStringLiteral("drawingHF"),
    QStringLiteral("picture"),         QStringLiteral("oleObjects"),      QStringLiteral("controls"),
    QStringLiteral("webPublishItems"), QStringLiteral("tableParts"),      QStringLiteral("extLst")};

// Rewrites a worksheet's XML with the cells written in, its view selected (the workbook's active
// sheet is its only selected one) and, when given, a drawing relation; everything else is copied
// token by token.
class SheetWriter {
public:
    SheetWriter(const QList<MoveSheetCell>& cells, QString drawingRelation = {})
        : m_drawingRelation(std::move(drawingRelation))
    {
        for (const MoveSheetCell& cell : cells)
            m_pending[cell.row].insert(cell.column, cell.text);
    }

    QByteArray rewrite(const QByteArray& xml, QString& error)
    {
        QByteArray out;
        QXmlStreamReader reader(xml);
        QXmlStreamWriter writer(&out);
        int depth = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && ++depth == 1)
                m_prefix = reader.prefix().toString();
            if (reader.isStartElement() && depth == 2 && kAfterDrawing.contains(reader.name()))
                writeDrawing(writer);
            if (reader.isEndElement() && depth-- == 1)
                writeDrawing(writer);

            if (reader.isStartElement() && reader.name() == u"sheetView") {
                copyToken(reader, writer, {{QStringLiteral("tabSelected"), QStringLiteral("1")}});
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
                    --depth;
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
    QString qualified(const QString& name) const { return qualifiedName(m_prefix, name); }

    // The sheet's drawing, once, where the format places it.
    void writeDrawing(QXmlStreamWriter& writer)
    {
        if (m_drawingRelation.isEmpty())
            return;
        writer.writeStartElement(qualified(QStringLiteral("drawing")));
        writer.writeAttribute(QStringLiteral("xmlns:r"), kRelationshipsNs);
        writer.writeAttribute(QStringLiteral("r:id"), std::exchange(m_drawingRelation, QString()));
        writer.writeEndElement();
    }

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

    // An inline string cell, or an empty one for an empty text; an existing cell's style (and other
    // attributes but its type) is kept.
    void writeCell(QXmlStreamWriter& writer, int row, int column, const QString& text,
                   const QXmlStreamAttributes& existing)
    {
        writer.writeStartElement(qualified(QStringLiteral("c")));
        writer.writeAttribute(QStringLiteral("r"), columnLetters(column) + QString::number(row));
        for (const QXmlStreamAttribute& a : existing) {
            if (a.qualifiedName() != u"r" && a.qualifiedName() != u"t")
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        }
        if (text.isEmpty()) {
            writer.writeEndElement();
            return;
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
    QString m_drawingRelation;
    QString m_prefix;
    int m_row = 0;
};

// English Metric Units, the drawings' measure: per pixel at 96 dpi, per point.
constexpr qint64 kEmuPerPixel = 9525;
constexpr qint64 kEmuPerPoint = 12700;
// The width of the default font's widest digit, in pixels, by which column widths are given.
constexpr double kDigitPixels = 7;

// A column width in characters as its pixels, as the spreadsheet program works it out.
double columnPixels(double characters)
{
    return std::floor((256 * characters + std::floor(128 / kDigitPixels)) / 256 * kDigitPixels);
}

// "B7" as its column and row from 1.
QPoint cellOf(QStringView reference)
{
    const int column = columnOf(reference);
    qsizetype digits = 0;
    while (digits < reference.size() && reference[digits].isLetter())
        ++digits;
    return {column, reference.mid(digits).toInt()};
}

// The widths of a sheet's columns and the heights of its rows, and its joined cells.
class SheetGeometry {
public:
    explicit SheetGeometry(const QByteArray& xml)
    {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = reader.attributes();
            const bool hidden =
                a.value(QStringLiteral("hidden")) == u"1" || a.value(QStringLiteral("hidden")) == u"true";
            if (reader.name() == u"sheetFormatPr") {
                if (a.hasAttribute(QStringLiteral("defaultColWidth")))
                    m_defaultColumn = columnPixels(a.value(QStringLiteral("defaultColWidth")).toDouble());
                else if (a.hasAttribute(QStringLiteral("baseColWidth")))
                    m_defaultColumn =
                        std::ceil((a.value(QStringLiteral("baseColWidth")).toDouble() * kDigitPixels + 5) / 8) * 8;
                if (a.hasAttribute(QStringLiteral("defaultRowHeight")))
                    m_defaultRow = a.value(QStringLiteral("defaultRowHeight")).toDouble();
            } else if (reader.name() == u"col") {
                const double pixels = hidden ? 0 : columnPixels(a.value(QStringLiteral("width")).toDouble());
                const int last = std::min(a.value(QStringLiteral("max")).toInt(), 16384);
                for (int c = a.value(QStringLiteral("min")).toInt(); c >= 1 && c <= last; ++c)
                    m_columns.insert(c, pixels);
            } else if (reader.name() == u"row" && (hidden || a.hasAttribute(QStringLiteral("ht")))) {
                m_rows.insert(a.value(QStringLiteral("r")).toInt(),
                              hidden ? 0 : a.value(QStringLiteral("ht")).toDouble());
            } else if (reader.name() == u"mergeCell") {
                const QList<QStringView> corners = a.value(QStringLiteral("ref")).split(u':');
                if (corners.size() == 2)
                    m_merges.append(QRect(cellOf(corners[0]), cellOf(corners[1])));
            }
        }
    }

    // The cells joined with (column, row), itself among them.
    QRect area(int column, int row) const
    {
        for (const QRect& merge : m_merges) {
            if (merge.contains(column, row))
                return merge;
        }
        return {column, row, 1, 1};
    }
    qint64 columnWidth(int column) const { return qint64(m_columns.value(column, m_defaultColumn)) * kEmuPerPixel; }
    qint64 rowHeight(int row) const { return qint64(std::llround(m_rows.value(row, m_defaultRow) * kEmuPerPoint)); }
    qint64 left(int column) const
    {
        qint64 x = 0;
        for (int c = 1; c < column; ++c)
            x += columnWidth(c);
        return x;
    }
    qint64 top(int row) const
    {
        qint64 y = 0;
        for (int r = 1; r < row; ++r)
            y += rowHeight(r);
        return y;
    }

private:
    double m_defaultColumn = 64; // pixels
    double m_defaultRow = 15;    // points
    QMap<int, double> m_columns;
    QMap<int, double> m_rows;
    QList<QRect> m_merges; // columns and rows from 1
};

// Where a picture stands: over a block of cells, clear of its borders by `inset` on every side, as
// the sheet's widths and heights give them (a program whose fonts make the columns wider shows some
// more white beside it).
struct Anchor {
    QRect cells; // columns and rows from 1
    qint64 inset = 0;
    qint64 lastColumnWidth = 0; // of the block's last column and row
    qint64 lastRowHeight = 0;
    qint64 left = 0; // of the picture on the sheet
    qint64 top = 0;
    qint64 width = 0;
    qint64 height = 0;
};

Anchor anchorOver(const SheetGeometry& sheet, int column, int row)
{
    constexpr qint64 kInset = 2 * kEmuPerPixel;
    Anchor anchor;
    anchor.cells = sheet.area(column, row);
    anchor.lastColumnWidth = sheet.columnWidth(anchor.cells.right());
    anchor.lastRowHeight = sheet.rowHeight(anchor.cells.bottom());
    anchor.inset = std::min({kInset, anchor.lastColumnWidth / 4, anchor.lastRowHeight / 4});
    anchor.left = sheet.left(anchor.cells.left()) + anchor.inset;
    anchor.top = sheet.top(anchor.cells.top()) + anchor.inset;
    anchor.width = sheet.left(anchor.cells.right() + 1) - anchor.inset - anchor.left;
    anchor.height = sheet.top(anchor.cells.bottom() + 1) - anchor.inset - anchor.top;
    return anchor;
}

// The Code 39 bar code as a PNG picture of the anchor's proportions: black bars on white, Code 39's
// quiet zone on either side. Empty when Code 39 cannot write the data.
QByteArray barcodePicture(const QString& data, const Anchor& anchor)
{
    const BarcodeBars code = encodeBarcode(BarcodeKind::Code39, data);
    if (code.modules <= 0 || anchor.width <= 0 || anchor.height <= 0)
        return {};
    constexpr int kModulePixels = 3;
    constexpr int kQuietModules = 10;
    const int width = int(std::ceil(code.modules + 2 * kQuietModules)) * kModulePixels;
    const int height = std::max(kModulePixels * 10, int(std::lround(double(width) * anchor.height / anchor.width)));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    drawBars(painter, QRectF(kQuietModules * kModulePixels, 0, code.modules * kModulePixels, height), code);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

// The picture's anchor in a drawing whose spreadsheet-drawing prefix is `xdr`: from the block's
// first cell to its last, so that it moves with them, with the picture's part as relation `image`.
void writePictureAnchor(QXmlStreamWriter& writer, const QString& xdr, const Anchor& anchor, int shapeId,
                        const QString& name, const QString& description, const QString& image)
{
    const auto element = [&](const QString& local) { writer.writeStartElement(qualifiedName(xdr, local)); };
    const auto value = [&](const QString& local, qint64 number) {
        writer.writeTextElement(qualifiedName(xdr, local), QString::number(number));
    };
    const auto corner = [&](const QString& local, int column, qint64 columnOffset, int row, qint64 rowOffset) {
        element(local);
        value(QStringLiteral("col"), column - 1);
        value(QStringLiteral("colOff"), columnOffset);
        value(QStringLiteral("row"), row - 1);
        value(QStringLiteral("rowOff"), rowOffset);
        writer.writeEndElement();
    };
    element(QStringLiteral("twoCellAnchor"));
    writer.writeAttribute(QStringLiteral("xmlns:a"), kDrawingNs);
    writer.writeAttribute(QStringLiteral("xmlns:r"), kRelationshipsNs);
    writer.writeAttribute(QStringLiteral("editAs"), QStringLiteral("oneCell"));
    corner(QStringLiteral("from"), anchor.cells.left(), anchor.inset, anchor.cells.top(), anchor.inset);
    corner(QStringLiteral("to"), anchor.cells.right(), anchor.lastColumnWidth - anchor.inset, anchor.cells.bottom(),
           anchor.lastRowHeight - anchor.inset);
    element(QStringLiteral("pic"));
    element(QStringLiteral("nvPicPr"));
    element(QStringLiteral("cNvPr"));
    writer.writeAttribute(QStringLiteral("id"), QString::number(shapeId));
    writer.writeAttribute(QStringLiteral("name"), name);
    writer.writeAttribute(QStringLiteral("descr"), description);
    writer.writeEndElement();
    element(QStringLiteral("cNvPicPr"));
    writer.writeEmptyElement(QStringLiteral("a:picLocks"));
    writer.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    writer.writeEndElement();
    writer.writeEndElement(); // nvPicPr
    element(QStringLiteral("blipFill"));
    writer.writeEmptyElement(QStringLiteral("a:blip"));
    writer.writeAttribute(QStringLiteral("r:embed"), image);
    writer.writeStartElement(QStringLiteral("a:stretch"));
    writer.writeEmptyElement(QStringLiteral("a:fillRect"));
    writer.writeEndElement();
    writer.writeEndElement(); // blipFill
    element(QStringLiteral("spPr"));
    writer.writeStartElement(QStringLiteral("a:xfrm"));
    writer.writeEmptyElement(QStringLiteral("a:off"));
    writer.writeAttribute(QStringLiteral("x"), QString::number(anchor.left));
    writer.writeAttribute(QStringLiteral("y"), QString::number(anchor.top));
    writer.writeEmptyElement(QStringLiteral("a:ext"));
    writer.writeAttribute(QStringLiteral("cx"), QString::number(anchor.width));
    writer.writeAttribute(QStringLiteral("cy"), QString::number(anchor.height));
    writer.writeEndElement(); // a:xfrm
    writer.writeStartElement(QStringLiteral("a:prstGeom"));
    writer.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    writer.writeEmptyElement(QStringLiteral("a:avLst"));
    writer.writeEndElement();
    writer.writeEndElement(); // spPr
    writer.writeEndElement(); // pic
    writer.writeEmptyElement(qualifiedName(xdr, QStringLiteral("clientData")));
    writer.writeEndElement(); // twoCellAnchor
}

// `pattern` ("xl/media/image%1.png") with the first number from 1 that names no member yet.
QString freeMember(const Archive& archive, const QString& pattern)
{
    for (int n = 1;; ++n) {
        const QString name = pattern.arg(n);
        if (!archive.contains(name))
            return name;
    }
}

// The first "rIdN" that a relationships part does not use yet.
QString freeRelationId(const QMap<QString, QString>& targets)
{
    for (int n = 1;; ++n) {
        const QString id = QStringLiteral("rId%1").arg(n);
        if (!targets.contains(id))
            return id;
    }
}

// The relationships part `member` (a new one when the package has none) with a relationship more.
QByteArray addRelation(const std::optional<QByteArray>& relations, const QString& id, const QString& type,
                       const QString& target, QString& error)
{
    const QByteArray existing =
        relations.value_or(QStringLiteral("<Relationships xmlns=\"%1\"/>").arg(kPackageRelationshipsNs).toUtf8());
    return appendToRoot(
        existing,
        [&](QXmlStreamWriter& writer, const QString& prefix) {
            writer.writeEmptyElement(qualifiedName(prefix, QStringLiteral("Relationship")));
            writer.writeAttribute(QStringLiteral("Id"), id);
            writer.writeAttribute(QStringLiteral("Type"), type);
            writer.writeAttribute(QStringLiteral("Target"), target);
        },
        error);
}

// The id of the relationship through which a worksheet shows its drawing; empty when it has none.
QString drawingRelationOf(const QByteArray& sheet)
{
    QXmlStreamReader reader(sheet);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"drawing")
            return relationIdOf(reader.attributes());
    }
    return {};
}

// The largest shape id of a drawing.
int lastShapeId(const QByteArray& drawing)
{
    int last = 1;
    QXmlStreamReader reader(drawing);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"cNvPr")
            last = std::max(last, reader.attributes().value(QStringLiteral("id")).toInt());
    }
    return last;
}

// The parts that put the bar code's picture over its cells of the worksheet `sheetMember`: the
// picture, its drawing (the sheet's own when it has one, which then keeps its pictures), their
// relationships and content types. Returns the relation id the worksheet must name its new drawing
// by (empty when it keeps its own); on failure, `error` says why.
QString placeBarcode(Archive& archive, const QString& sheetMember, const QByteArray& sheet,
                     const MoveSheetBarcode& barcode, QString& error)
{
    const Anchor anchor = anchorOver(SheetGeometry(sheet), barcode.column, barcode.row);
    const QByteArray picture = barcodePicture(barcode.data, anchor);
    if (picture.isEmpty()) {
        error = QStringLiteral("바코드를 만들 수 없습니다 (Code 39에 없는 글자): %1").arg(barcode.data);
        return {};
    }
    const QString image = freeMember(archive, QStringLiteral("xl/media/image%1.png"));
    const QString name = QStringLiteral("바코드 ") + MoveSheetCell{barcode.row, barcode.column, {}}.reference();

    const QString sheetRelationsMember = relationsOf(sheetMember);
    const std::optional<QByteArray> sheetRelations = archive.read(sheetRelationsMember);
    const QMap<QString, QString> sheetTargets =
        sheetRelations ? relationTargets(*sheetRelations) : QMap<QString, QString>();
    const QString ownDrawing = drawingRelationOf(sheet);
    const bool hasDrawing = !ownDrawing.isEmpty() && sheetTargets.contains(ownDrawing);
    const QString drawing = hasDrawing ? resolveTarget(sheetMember, sheetTargets.value(ownDrawing))
                                       : freeMember(archive, QStringLiteral("xl/drawings/drawing%1.xml"));
    const std::optional<QByteArray> existingDrawing = hasDrawing ? archive.read(drawing) : std::nullopt;
    if (hasDrawing && !existingDrawing) {
        error = QStringLiteral("시트의 그림(%1)을 읽을 수 없습니다.").arg(drawing);
        return {};
    }

    const QString drawingRelationsMember = relationsOf(drawing);
    const std::optional<QByteArray> drawingRelations = archive.read(drawingRelationsMember);
    const QString imageId =
        freeRelationId(drawingRelations ? relationTargets(*drawingRelations) : QMap<QString, QString>());
    const QString imageTarget = relativeTarget(drawing, image);

    QByteArray drawingXml;
    if (existingDrawing) {
        const int shapeId = lastShapeId(*existingDrawing) + 1;
        drawingXml = appendToRoot(
            *existingDrawing,
            [&](QXmlStreamWriter& writer, const QString& prefix) {
                writePictureAnchor(writer, prefix, anchor, shapeId, name, barcode.data, imageId);
            },
            error);
    } else {
        QXmlStreamWriter writer(&drawingXml);
        writer.writeStartDocument(QStringLiteral("1.0"), true);
        writer.writeStartElement(QStringLiteral("xdr:wsDr"));
        writer.writeAttribute(QStringLiteral("xmlns:xdr"), kSpreadsheetDrawingNs);
        writer.writeAttribute(QStringLiteral("xmlns:a"), kDrawingNs);
        writePictureAnchor(writer, QStringLiteral("xdr"), anchor, 2, name, barcode.data, imageId);
        writer.writeEndElement();
        writer.writeEndDocument();
    }
    const QByteArray drawingRelationsXml = addRelation(drawingRelations, imageId, kImageRelation, imageTarget, error);

    QString sheetDrawingId;
    QByteArray sheetRelationsXml;
    if (!hasDrawing) {
        sheetDrawingId = freeRelationId(sheetTargets);
        sheetRelationsXml =
            addRelation(sheetRelations, sheetDrawingId, kDrawingRelation, relativeTarget(sheetMember, drawing), error);
    }

    // Content types: PNG pictures, and the new drawing.
    const std::optional<QByteArray> types = archive.read(QStringLiteral("[Content_Types].xml"));
    if (!types) {
        error = QStringLiteral("통합 문서에 [Content_Types].xml이 없습니다.");
        return {};
    }
    const QMap<QString, QString> defaults =
        attributeMap(*types, QStringLiteral("Default"), QStringLiteral("Extension"), QStringLiteral("ContentType"));
    const bool pngKnown = std::any_of(defaults.keyBegin(), defaults.keyEnd(), [](const QString& extension) {
        return extension.compare(u"png", Qt::CaseInsensitive) == 0;
    });
    const QByteArray typesXml = appendToRoot(
        *types,
        [&](QXmlStreamWriter& writer, const QString& prefix) {
            if (!pngKnown) {
                writer.writeEmptyElement(qualifiedName(prefix, QStringLiteral("Default")));
                writer.writeAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
                writer.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
            }
            if (!hasDrawing) {
                writer.writeEmptyElement(qualifiedName(prefix, QStringLiteral("Override")));
                writer.writeAttribute(QStringLiteral("PartName"), u'/' + drawing);
                writer.writeAttribute(QStringLiteral("ContentType"), kDrawingContentType);
            }
        },
        error);
    if (!error.isEmpty())
        return {};

    const bool written = archive.write(image, picture) && archive.write(drawing, drawingXml) &&
                         archive.write(drawingRelationsMember, drawingRelationsXml) &&
                         (hasDrawing || archive.write(sheetRelationsMember, sheetRelationsXml)) &&
                         archive.write(QStringLiteral("[Content_Types].xml"), typesXml);
    if (!written)
        error = archive.lastError();
    return sheetDrawingId;
}

// The job's bar-code value: lot and product code.
QString barcodeData(const RunningJob& job)
{
    return moveSheetLot(job) + u'/' + job.productCode;
}

} // namespace

QString MoveSheetCell::reference() const
{
    return columnLetters(column) + QString::number(row);
}

QString moveSheetLot(const RunningJob& job)
{
    return job.lotNo.isEmpty() ? outputLotNumber(job.seq, job.shift) : job.lotNo;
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
        {7, 2, u'*' + barcodeData(job) + u'*'},
        {8, 2, moveSheetLot(job)},
    };
}

MoveSheetBarcode moveSheetBarcode(const RunningJob& job)
{
    return {7, 2, barcodeData(job)};
}

QString fillSheetCopy(const QString& templatePath, const QString& outputPath, const QString& sheetName,
                      const QList<MoveSheetCell>& cells, const std::optional<MoveSheetBarcode>& barcode)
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
    {
        Archive archive(partPath);
        if (!archive.get())
            return fail(
                QStringLiteral("공정이동표 양식을 열 수 없습니다: %1\n%2").arg(archive.openError(), templatePath));
        const QList<WorkbookSheet> sheets = workbookSheets(archive);
        const auto filled = std::find_if(sheets.begin(), sheets.end(),
                                         [&](const WorkbookSheet& sheet) { return sheet.name == sheetName; });
        const QString member = filled == sheets.end() ? QString() : filled->member;
        const std::optional<QByteArray> sheet = member.isEmpty() ? std::nullopt : archive.read(member);
        const std::optional<QByteArray> workbook = archive.read(QStringLiteral("xl/workbook.xml"));
        if (!sheet || !workbook)
            return fail(QStringLiteral("공정이동표 양식에 시트 '%1'이(가) 없습니다.\n%2").arg(sheetName, templatePath));
        const auto unreadable = [&](const QString& error) {
            return fail(QStringLiteral("공정이동표 양식을 읽을 수 없습니다: %1\n%2").arg(error, templatePath));
        };
        const auto unsaved = [&] {
            return fail(
                QStringLiteral("공정이동표 파일을 저장하지 못했습니다: %1\n%2").arg(archive.lastError(), outputPath));
        };
        QString error;
        // The filled sheet is the only selected one.
        for (const WorkbookSheet& other : sheets) {
            const std::optional<QByteArray> xml = other.member == member ? std::nullopt : archive.read(other.member);
            if (!xml || !xml->contains("tabSelected"))
                continue;
            const QByteArray unselected =
                changeAttributes(*xml, u"sheetView", {{QStringLiteral("tabSelected"), std::nullopt}}, error);
            if (!error.isEmpty())
                return unreadable(error);
            if (!archive.write(other.member, unselected))
                return unsaved();
        }
        const QByteArray reordered = putSheetFirst(*workbook, sheetName, error);
        if (!error.isEmpty())
            return unreadable(error);
        const QString drawingRelation = barcode ? placeBarcode(archive, member, *sheet, *barcode, error) : QString();
        if (!error.isEmpty())
            return fail(QStringLiteral("%1\n%2").arg(error, outputPath));
        // The picture stands for the bar-code text of its cell: where the bar-code font is missing,
        // that text would show as letters beside it.
        QList<MoveSheetCell> written = cells;
        if (barcode)
            written.append({barcode->row, barcode->column, QString()});
        const QByteArray rewritten = SheetWriter(written, drawingRelation).rewrite(*sheet, error);
        if (!error.isEmpty())
            return unreadable(error);
        if (!archive.write(member, rewritten) || !archive.write(QStringLiteral("xl/workbook.xml"), reordered) ||
            !archive.close())
            return unsaved();
    }
    QFile::remove(outputPath);
    if (!QFile::rename(partPath, outputPath))
        return fail(QStringLiteral("공정이동표 파일을 저장하지 못했습니다.\n%1").arg(outputPath));
    return {};
}
