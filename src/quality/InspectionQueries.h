#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>
#include <QStringList>

// The inspection grid's columns as its query names them (the grid's column identifiers).
namespace inspectioncolumn {
inline const QString kItemNo = QStringLiteral("세부출하검사번호");
inline const QString kTypeName = QStringLiteral("유형명");
inline const QString kTestCode = QStringLiteral("검사항목코드");
inline const QString kTestName = QStringLiteral("항목명");
inline const QString kStandard = QStringLiteral("기준");
inline const QString kMin = QStringLiteral("MIN");
inline const QString kMax = QStringLiteral("MAX");
inline const QString kUnit = QStringLiteral("단위");
inline const QString kGauge = QStringLiteral("검사구");
inline const QString kSampleCount = QStringLiteral("시료수");
// The samples x1 to x9: x1, x2 and x3 are the first, middle and last piece, the rest are carried.
inline const QStringList kSamples{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3"),
                                  QStringLiteral("x4"), QStringLiteral("x5"), QStringLiteral("x6"),
                                  QStringLiteral("x7"), QStringLiteral("x8"), QStringLiteral("x9")};
inline const QString kCheck = QStringLiteral("검사확인");
inline const QString kVerdict = QStringLiteral("판정");
inline const QString kRemark = QStringLiteral("비고");
inline const QString kInspectorNo = QStringLiteral("검사자사번");
inline const QString kComplete = QStringLiteral("등록완료유무");
inline const QString kInspector = QStringLiteral("검사자");
} // namespace inspectioncolumn

// The shift code of inspection results: 1 when the shift text is exactly "주간", else 0.
int inspectionShiftCode(const QString& shiftText);

// The items of the product's registered standard, by sortby, with the samples, check, verdict and
// remark of the job's (seq) saved inspection of the shift (each '' when there is none), its
// inspector number, its entry-complete flag as text ('0' when none) and its inspector's name, or
// the work order's employee's when nothing is saved. Items whose test item or type is not listed,
// and products without a listed vehicle model, give no rows.
Statement inspectionItemsQuery(const SqlDialect& dialect, const QString& productCode, const QString& seq,
                               int shiftCode);

// The path of a standard's picture.
Statement standardPictureQuery(const QString& standardNumber);

// The overall verdict (process_test_result) of the inspection saved for a product's work order and
// shift (process_juya), of the highest number where older data holds several.
Statement savedVerdictQuery(const QString& productCode, const QString& seq, int shiftCode);
