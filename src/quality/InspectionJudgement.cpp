#include "quality/InspectionJudgement.h"

#include "data/Schema.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isAcceptedText(const QString& upper)
{
    return upper.isEmpty() || upper == QStringLiteral("OK") || upper == QStringLiteral("양호");
}

} // namespace

std::optional<double> inspectionNumber(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toDouble();
}

QString ItemJudgement::verdictText() const
{
    return passed ? schema::code::itemPassed : schema::code::itemFailed;
}

ItemJudgement judgeItem(const ItemSamples& item)
{
    const std::optional<double> min = inspectionNumber(item.min);
    const std::optional<double> max = inspectionNumber(item.max);
    ItemJudgement judged;
    for (int i = 0; i < int(item.samples.size()); ++i) {
        const QString& sample = item.samples[i];
        if (const std::optional<double> value = inspectionNumber(sample)) {
            if (min && max) {
                if (*value < *min || *value > *max) {
                    judged.passed = false;
                    judged.sampleFailed[i] = true;
                }
            } else if (max || min) {
                const bool within = max ? *value <= *max : *value >= *min;
                judged.passed = within;
                judged.sampleFailed[i] = !within;
            } else {
                judged.passed = false;
            }
        } else if (!isAcceptedText(sample.trimmed().toUpper())) {
            judged.passed = false;
            judged.sampleFailed[i] = true;
        }
    }
    return judged;
}

int ItemSamples::samplesAsked() const
{
    bool ok = false;
    const int count = sampleCount.trimmed().toInt(&ok);
    return ok && count >= 1 && count <= int(samples.size()) ? count : int(samples.size());
}

bool samplesComplete(const QList<ItemSamples>& items)
{
    return std::all_of(items.begin(), items.end(), [](const ItemSamples& item) {
        return std::none_of(item.samples.begin(), item.samples.begin() + item.samplesAsked(),
                            [](const QString& s) { return s.isEmpty(); });
    });
}

bool inspectionPassed(const QStringList& itemVerdicts)
{
    return !itemVerdicts.contains(schema::code::itemFailed);
}

std::optional<bool> recordedVerdict(bool passChosen, const QStringList& itemVerdicts)
{
    if (passChosen && !inspectionPassed(itemVerdicts))
        return std::nullopt;
    return passChosen;
}
