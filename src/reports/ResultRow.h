#pragma once
#include <QString>
// One row of the production results report, as the grid holds it.
struct ResultRow {
    QString orderNo;  // 작업지시번호
    QString opSeqSub; // 생산실적순번: the production row number
    QString processCode;
    QString processName;
    QString equipmentName;
    QString productCode;
    QString partNo; // 품번
    QString revNo;
    QString productName;
    double planned = 0;  // 계획수량
    double produced = 0; // 생산수량 (good + defective)
    double good = 0;     // 양품수량
    double bad = 0;      // 불량수량
    // The box counts as whole numbers' digits ("1200"), empty where the grid holds none.
    QString smallBoxQuantity; // 소포장수량
    QString smallBoxPrints;   // 소출력수
    QString largeBoxQuantity; // 대포장수량
    QString largeBoxPrints;   // 대출력수
    QString employeeNo;
    QString employeeName;
    QString carName;
    QString endDate; // 종료날짜
};
