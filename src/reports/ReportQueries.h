#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QString>

// The results report's columns as its query names them (the grid's column identifiers).
namespace resultcolumn {
inline const QString kOrderNo = QStringLiteral("작업지시번호");
inline const QString kOpSeqSub = QStringLiteral("생산실적순번");
inline const QString kProcessCode = QStringLiteral("공정코드");
inline const QString kProcessName = QStringLiteral("공정명");
inline const QString kEquipmentName = QStringLiteral("설비명");
inline const QString kProductCode = QStringLiteral("product_code");
inline const QString kPartNo = QStringLiteral("품번");
inline const QString kRevision = QStringLiteral("Rev.No");
inline const QString kProductName = QStringLiteral("품명");
inline const QString kPlanned = QStringLiteral("계획수량");
inline const QString kProduced = QStringLiteral("생산수량");
inline const QString kGood = QStringLiteral("양품수량");
inline const QString kBad = QStringLiteral("불량수량");
inline const QString kSmallBoxQuantity = QStringLiteral("소포장수량");
inline const QString kSmallBoxPrints = QStringLiteral("소출력수");
inline const QString kSmallBoxButton = QStringLiteral("바코드소포장");
inline const QString kLargeBoxQuantity = QStringLiteral("대포장수량");
inline const QString kLargeBoxPrints = QStringLiteral("대출력수");
inline const QString kLargeBoxButton = QStringLiteral("바코드대포장");
inline const QString kEmployeeNo = QStringLiteral("사번");
inline const QString kEmployeeName = QStringLiteral("성명");
inline const QString kCarName = QStringLiteral("차종명");
inline const QString kEndDate = QStringLiteral("종료날짜");
} // namespace resultcolumn

// The defect report's columns.
namespace defectreportcolumn {
inline const QString kOrderNo = QStringLiteral("작업지시번호");
inline const QString kOpSeqSub = QStringLiteral("생산실적순번");
inline const QString kProcessCode = QStringLiteral("공정코드");
inline const QString kProcessName = QStringLiteral("공정명");
inline const QString kPartNo = QStringLiteral("품번");
inline const QString kRevision = QStringLiteral("Rev.No");
inline const QString kProductName = QStringLiteral("품명");
inline const QString kDefectCode = QStringLiteral("불량코드");
inline const QString kDefectName = QStringLiteral("불량명");
inline const QString kQuantity = QStringLiteral("불량수량");
inline const QString kLastTime = QStringLiteral("종료시간");
inline const QString kEmployeeNo = QStringLiteral("사번");
inline const QString kUserId = QStringLiteral("성명"); // the recording user's id, not a name
inline const QString kRemark = QStringLiteral("비고");
} // namespace defectreportcolumn

// The downtime report's columns.
namespace downtimereportcolumn {
inline const QString kIdx = QStringLiteral("idx");
inline const QString kOpSeqSub = QStringLiteral("생산실적번호");
inline const QString kProcessName = QStringLiteral("공정명");
inline const QString kEquipmentCode = QStringLiteral("설비코드");
inline const QString kEquipmentName = QStringLiteral("설비명");
inline const QString kStartTime = QStringLiteral("시작시간");
inline const QString kEndTime = QStringLiteral("종료시각");
inline const QString kProcessCode = QStringLiteral("공정코드");
inline const QString kDowntimeCode = QStringLiteral("비가동코드");
inline const QString kDowntimeName = QStringLiteral("비가동명");
inline const QString kMinutes = QStringLiteral("경과시간");
} // namespace downtimereportcolumn

// The process list of the report screens' buttons.
namespace reportprocess {
inline const QString kCode = QStringLiteral("PROCESS_CODE");
inline const QString kName = QStringLiteral("PROCESS_NAME");
} // namespace reportprocess

// The processes of the work orders of the terminal's machines that are dated `day` or still run
// (from any day): columns reportprocess::kCode and kName, by name.
Statement reportProcessesQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day);

// The production rows of the terminal's machines for the work orders dated `day`, of one process
// when `processCode` is not empty: the columns of resultcolumn::, the six packing columns empty.
Statement resultsReportQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day,
                             const QString& processCode);

// The defect entries of the production rows the terminal's machines worked on `day`, of one
// process when `processCode` is not empty: the columns of defectreportcolumn::.
Statement defectReportQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day,
                            const QString& processCode);

// The downtime entries of the terminal's machines dated `day`, of one process when `processCode`
// is not empty: the columns of downtimereportcolumn::.
Statement downtimeReportQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day,
                              const QString& processCode);
