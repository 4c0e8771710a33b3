#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The value of a sample or limit text that is a plain decimal number: digits with at most one
// decimal point ("12", "12.5", "12.", ".5") and an optional leading "+" or "-", outer spaces
// ignored (fixed-width columns pad their texts); nothing for any other text ("1.2.3", "1,200", "1e3",
// "OK", "").
std::optional<double> inspectionNumber(const QString& text);

// One inspection item as it stands in the grid: its limits, its samples x1, x2 and x3, and how many
// of them the standard asks for (시료수).
struct ItemSamples {
    QString min;
    QString max;
    std::array<QString, 3> samples;
    QString sampleCount;

    // The samples to enter: the standard's count from 1 to 3; any other (none, 0, more) asks all three.
    int samplesAsked() const;
};

// The verdict of one item and the colours of its cells (0xBBGGRR: black 0, red 255).
struct ItemJudgement {
    static constexpr quint32 kBlack = 0;
    static constexpr quint32 kRed = 255;

    bool passed = true;
    std::array<bool, 3> sampleFailed{};

    QString verdictText() const;
    quint32 verdictColor() const { return passed ? kBlack : kRed; }
    quint32 sampleColor(int index) const { return sampleFailed[index] ? kRed : kBlack; }
};

// Judges an item from its three samples, in the order x1, x2, x3, starting at a pass with every
// sample black:
// - a numeric sample against two numeric limits fails the item and turns red when it lies outside
//   them (limits included in the pass) and changes nothing otherwise;
// - against one numeric limit (MIN or MAX) it sets the item's verdict, pass or fail, and turns red
//   when it fails: the last numeric sample decides the verdict, unless a text after it fails the item;
// - with neither limit a number it fails the item and stays black;
// - a text sample: "OK", "양호" (any case) and empty change nothing; "NG" and any other text fail
//   the item and turn red.
ItemJudgement judgeItem(const ItemSamples& item);

// Entry is complete when every item has the samples its standard asks for.
bool samplesComplete(const QList<ItemSamples>& items);

// The inspection passes when no item's verdict text is "불합격".
bool inspectionPassed(const QStringList& itemVerdicts);

// The verdict a save records: the items' own, or a fail chosen over passing items (a fault the items
// do not cover); a pass chosen over a failing item is refused (nothing).
std::optional<bool> recordedVerdict(bool passChosen, const QStringList& itemVerdicts);

// The refusal of a pass chosen over a failing item.
inline const QString kPassOverFailedItem =
    QStringLiteral("불합격 항목이 있어 합격으로 저장할 수 없습니다.\n항목의 측정값을 확인하여 주십시오.");
// A save that has no inspector and none was chosen on the picker.
inline const QString kNoInspector = QStringLiteral("검사자를 선택하여 주십시오.");
