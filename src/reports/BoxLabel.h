#pragma once

#include "data/Statement.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
struct ResultRow;

// The two box labels printed from a production results row; they share one layout.
enum class BoxKind { Small, Large };

// What one box label prints.
struct BoxLabelValues {
    QString resultNumber; // the production row number, the bar code's data
    QString quantityPerBox;
    QString printCount;  // how many labels the printer makes
    QString deliveryLot; // the production row's lot, whole ("20261231/A": the order date and shift)
    QString productName; // product master names: "NULL" where the master has none
    QString partNumber;
    QString shippingPartNumber;
};

// Shipping part numbers and product names of this many characters or more get the narrower font.
inline constexpr int kLongLabelText = 10;

// A value made safe for a ZPL text field opened with "^FH\": each caret, tilde and backslash becomes
// "\" and its two hexadecimal digits, so that no value can end the field or start a command.
QString zplFieldText(const QString& value);

// The label's ZPL pieces in the order they are sent.
QStringList boxLabelPieces(const BoxLabelValues& values, BoxKind kind);

// The bytes of one label job, write by write: the large box sends each piece on its own, the small
// box one text of every piece followed by a line feed.
QList<QByteArray> boxLabelWrites(const BoxLabelValues& values, BoxKind kind);

// The product master's name, part number and shipping part number of a product.
Statement labelProductQuery(const QString& productCode);

// The label of one results row: its counts, the product master's names and the production row's
// lot; nothing when the product is not in the master or a query failed.
std::optional<BoxLabelValues> loadBoxLabel(Database& db, const ResultRow& row, BoxKind kind, const QString& location);
