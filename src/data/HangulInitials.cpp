#include "data/HangulInitials.h"

#include <algorithm>

namespace {

// The syllables of Unicode's Hangul block are ordered by initial, then medial, then final: 21
// medials × 28 finals per initial.
constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;
constexpr int kSyllablesPerInitial = 21 * 28;
// The 19 initials in that order, as compatibility letters (what a keypad types).
const QString kInitials = QStringLiteral("ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ");

bool isInitial(QChar c)
{
    return kInitials.contains(c);
}

bool sameCharacter(QChar named, QChar typed)
{
    if (!isInitial(typed))
        return named == typed;
    const char16_t code = named.unicode();
    if (code < kFirstSyllable || code > kLastSyllable)
        return named == typed;
    return kInitials.at((code - kFirstSyllable) / kSyllablesPerInitial) == typed;
}

} // namespace

QStringList hangulInitialKeys()
{
    QStringList keys;
    for (const QChar c : QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎㄲㄸㅃㅆㅉ"))
        keys << QString(c);
    return keys;
}

bool hasInitials(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), isInitial);
}

bool matchesInitials(const QString& name, const QString& typed)
{
    for (qsizetype start = 0; start + typed.size() <= name.size(); ++start) {
        qsizetype i = 0;
        while (i < typed.size() && sameCharacter(name.at(start + i), typed.at(i)))
            ++i;
        if (i == typed.size())
            return true;
    }
    return false;
}
