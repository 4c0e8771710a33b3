#pragma once

#include <QString>
#include <QStringList>

// Search by initial consonants, the way Korean touch screens find a name: "ㄱㅊㅅ" finds 김철수.

// The initial consonants a name search offers, in keypad order: the fourteen plain ones, then the
// five doubled.
QStringList hangulInitialKeys();

// Whether `text` holds an initial consonant (ㄱ…ㅎ), which only matchesInitials can search for.
bool hasInitials(const QString& text);

// Whether `name` holds `typed` somewhere, character by character: a typed initial consonant
// (ㄱ…ㅎ) stands for any syllable that starts with it, any other character for itself. An empty
// `typed` matches every name.
bool matchesInitials(const QString& name, const QString& typed);
