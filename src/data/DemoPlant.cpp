#include "data/DemoPlant.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace {

using namespace schema;

const QString kLocation = QStringLiteral("데모 공장");
const QString kOtherTerminalIp = QStringLiteral("192.168.10.52");
const QString kPlanner = QStringLiteral("E1002");

QString u(const char* text) { return QString::fromUtf8(text); }
QString iso(const QDate& date) { return date.toString(Qt::ISODate); }
QString compact(const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); }
// "HH:MM" as the audit time "hhmmss".
QString auditTime(const QString& hhmm) { return QString(hhmm).remove(u':') + QStringLiteral("00"); }
QVariant textOrNull(const char* text) { return text ? QVariant(u(text)) : nullText(); }

// ---- Master data -------------------------------------------------------------------------------

struct Named {
    const char* code;
    const char* name;
};

const Named kProcesses[] = {{"PR10", "사출"}, {"PR20", "프레스"}, {"PR30", "조립"}, {"PR40", "도장"}, {"PR50", "검사"}};

struct Machine {
    const char* code;
    const char* name;
    bool ownTerminal;
    bool onImageBoard;
};

const Machine kMachines[] = {
    {"R001", "사출기 1호기 (350T)", true, true},   {"R002", "사출기 2호기 (450T)", true, true},
    {"R003", "사출기 3호기 (650T)", true, false},  {"R004", "프레스 1호기 (200T)", true, false},
    {"R005", "사출기 5호기 (850T)", true, false},  {"R006", "프레스 2호기 (300T)", true, false},
    {"R007", "범퍼 조립라인", true, false},        {"R008", "도장 1라인", true, false},
    {"R009", "최종 검사대", true, false},          {"R017", "사출기 17호기 (1300T)", false, false},
    {"R018", "프레스 5호기 (400T)", false, false},
};

struct MachineProduct {
    const char* machine;
    const char* process;
    const char* product;
};

const MachineProduct kMachineProducts[] = {
    {"R001", "PR10", "SF2001"}, {"R001", "PR10", "FG1006"}, {"R002", "PR10", "SF2001"}, {"R002", "PR10", "FG1003"},
    {"R003", "PR10", "FG1003"}, {"R003", "PR10", "FG1004"}, {"R005", "PR10", "FG1004"}, {"R005", "PR10", "FG1005"},
    {"R004", "PR20", "FG1007"}, {"R004", "PR20", "FG1008"}, {"R004", "PR20", "FG1099"}, {"R006", "PR20", "FG1007"},
    {"R007", "PR30", "FG1002"}, {"R008", "PR40", "FG1001"}, {"R009", "PR50", "FG1002"}, {"R017", "PR10", "FG1003"},
    {"R018", "PR20", "FG1008"},
};

const Named kCars[] = {{"CN7", "아반떼"}, {"DN8", "쏘나타"}, {"NX4", "투싼"}, {"TM", "싼타페"}, {"DL3", "K5"}, {"COM", "공용"}};

// Product kinds: B_PRODUCT_MASTER.product_type_code and the kind's text in `type`.
const Named kProductKinds[] = {{"FG", "완제품"}, {"SF", "반제품"}, {"RM", "원자재"}, {"SM", "부자재"}};

struct Product {
    const char* code;
    const char* pumbun;
    const char* eono;
    const char* name;
    const char* standard;
    const char* car;
    const char* kind;
    const char* unit;
    int paletteEa;
    const char* abc;
};

const Product kProducts[] = {
    {"SF2001", "86511-AA000", "A", "프론트 범퍼 커버 (사출)", "PP+EPDM-TD20 T3.0", "CN7", "SF", "EA", 4, "A"},
    {"FG1001", "86511-AA010", "B", "프론트 범퍼 커버 (도장)", "팬텀블랙 2코트", "CN7", "FG", "EA", 4, "A"},
    {"FG1002", "86520-AA000", "A", "프론트 범퍼 어셈블리", "커버+브라켓+클립", "CN7", "FG", "EA", 2, "A"},
    {"FG1003", "86611-AA000", "C", "리어 범퍼 커버", "PP+EPDM-TD20 T3.0", "CN7", "FG", "EA", 4, "A"},
    {"FG1004", "86350-L1000", "A", "라디에이터 그릴", "ABS 크롬도금", "DN8", "FG", "EA", 12, "B"},
    {"FG1005", "84710-N9000", "B", "크래쉬 패드 메인", "PC/ABS T2.5", "NX4", "FG", "EA", 6, "A"},
    {"FG1006", "87721-S1000", "A", "휠 아치 몰딩 (LH)", "PP-TD20 T2.2", "TM", "FG", "EA", 30, "B"},
    {"FG1007", "64101-L2000", "A", "프론트 엔드 모듈 브라켓", "SPFC590 t1.6", "DL3", "FG", "EA", 50, "B"},
    {"FG1008", "65710-AA000", "B", "시트 크로스멤버", "SPFC590 t1.6", "CN7", "FG", "EA", 40, "B"},
    // A trial part whose vehicle model is not registered: lists that join B_CAR leave it out.
    {"FG1099", "99999-X0000", "0", "시작품 브라켓", "SPCC t1.2", "X99", "FG", "EA", 10, "C"},
    {"RM3001", "PP-TD20-BK", "0", "PP 복합수지 (블랙)", "TD20 MI25", "COM", "RM", "KG", 25, "A"},
    {"RM3002", "ABS-HR5010", "0", "ABS 수지 (도금용)", "HR5010", "COM", "RM", "KG", 25, "A"},
    {"RM3003", "PCABS-HN1064", "0", "PC/ABS 수지", "HN1064", "COM", "RM", "KG", 25, "A"},
    {"RM3004", "SPFC590-1.6T", "0", "냉연강판 코일", "SPFC590 t1.6 x 1219", "COM", "RM", "KG", 0, "B"},
    {"RM3005", "PT-2K-NKA", "0", "상도 도료 (팬텀블랙)", "2액형 우레탄", "COM", "RM", "KG", 0, "C"},
    {"SM4001", "86591-AA000", "0", "범퍼 고정 클립", "PA66 8파이", "COM", "SM", "EA", 500, "C"},
    {"SM4002", "86551-AA000", "A", "범퍼 브라켓", "PP-GF20", "CN7", "SM", "EA", 100, "B"},
};

const Product& product(const QString& code)
{
    const auto* found = std::find_if(std::begin(kProducts), std::end(kProducts),
                                     [&](const Product& p) { return u(p.code) == code; });
    Q_ASSERT(found != std::end(kProducts));
    return *found;
}

QString kindName(const char* kind)
{
    for (const Named& k : kProductKinds) {
        if (qstrcmp(k.code, kind) == 0)
            return u(k.name);
    }
    return {};
}

struct BomLine {
    const char* parent;
    const char* component;
    double usage;
};

const BomLine kBom[] = {
    {"SF2001", "RM3001", 2.35}, {"FG1001", "SF2001", 1},    {"FG1001", "RM3005", 0.18}, {"FG1002", "FG1001", 1},
    {"FG1002", "SM4001", 8},    {"FG1002", "SM4002", 2},    {"FG1003", "RM3001", 2.1},  {"FG1004", "RM3002", 0.85},
    {"FG1005", "RM3003", 3.4},  {"FG1006", "RM3001", 0.42}, {"FG1007", "RM3004", 1.25}, {"FG1008", "RM3004", 2.8},
};

QString bomCode(const char* parent) { return QStringLiteral("BM-") + u(parent); }

// The single component of a one-material part with its usage per piece.
std::pair<QString, double> onlyComponent(const QString& parent)
{
    for (const BomLine& line : kBom) {
        if (u(line.parent) == parent)
            return {u(line.component), line.usage};
    }
    return {};
}

const Named kDefects[] = {
    {"BD01", "미성형"}, {"BD02", "웰드라인"}, {"BD03", "싱크마크"},  {"BD04", "은줄(실버)"}, {"BD05", "버(플래시)"},
    {"BD06", "스크래치"}, {"BD07", "찍힘"},   {"BD08", "크랙"},      {"BD09", "도장 흐름"},  {"BD10", "이물"},
    {"BD11", "치수 불량"}, {"BD12", "조립 불량"}, {"BD13", "변형"},
};

// Defect codes each process allows; 검사 allows every code.
const Named kProcessDefects[] = {
    {"PR10", "BD01 BD02 BD03 BD04 BD05 BD06 BD10 BD11 BD13"},
    {"PR20", "BD05 BD06 BD07 BD08 BD11 BD13"},
    {"PR30", "BD06 BD07 BD12"},
    {"PR40", "BD06 BD09 BD10"},
};
const char* const kAllDefectsProcess = "PR50";

const Named kDowntimeReasons[] = {
    {"BG01", "금형 교체"}, {"BG02", "설비 고장"}, {"BG03", "자재 대기"}, {"BG04", "품질 이상"},
    {"BG05", "식사/휴식"}, {"BG06", "예방 보전"}, {"BG07", "작업 준비"}, {"BG08", "기타"},
};

struct MouldType {
    const char* code;
    int testSu;
};
const MouldType kMouldTypes[] = {{"MT-L", 50000}, {"MT-M", 30000}, {"MT-S", 80000}, {"MT-P", 150000}};

struct Mould {
    const char* moldNo;
    const char* product;
    const char* type;
};
const Mould kMoulds[] = {
    {"MD-86511-01", "SF2001", "MT-L"}, {"MD-86611-01", "FG1003", "MT-L"}, {"MD-86350-01", "FG1004", "MT-M"},
    {"MD-84710-01", "FG1005", "MT-L"}, {"MD-87721-01", "FG1006", "MT-S"}, {"PD-64101-01", "FG1007", "MT-P"},
    {"PD-65710-01", "FG1008", "MT-P"},
};

std::optional<QString> mouldOf(const QString& productCode)
{
    for (const Mould& m : kMoulds) {
        if (u(m.product) == productCode)
            return u(m.moldNo);
    }
    return std::nullopt;
}

// Repairs by days before today; MD-87721-01 was never repaired.
struct MouldEvent {
    const char* moldNo;
    const char* product;
    int dayOffset;
    int shots;
};
const MouldEvent kRepairs[] = {
    {"MD-86511-01", "SF2001", -95, 0}, {"MD-86511-01", "SF2001", -30, 0}, {"MD-86611-01", "FG1003", -50, 0},
    {"MD-86350-01", "FG1004", -20, 0}, {"MD-84710-01", "FG1005", -60, 0}, {"PD-64101-01", "FG1007", -90, 0},
    {"PD-65710-01", "FG1008", -45, 0},
};
// Shots of earlier jobs; MD-84710-01 is past its limit since its last repair.
const MouldEvent kShotHistory[] = {
    {"MD-86511-01", "SF2001", -40, 8000},  {"MD-86511-01", "SF2001", -20, 5200}, {"MD-86511-01", "SF2001", -10, 6400},
    {"MD-84710-01", "FG1005", -50, 18000}, {"MD-84710-01", "FG1005", -35, 16000}, {"MD-84710-01", "FG1005", -15, 16400},
    {"MD-86350-01", "FG1004", -25, 9000},  {"PD-64101-01", "FG1007", -60, 62000}, {"PD-64101-01", "FG1007", -30, 48000},
    {"MD-87721-01", "FG1006", -12, 3600},
};

const Named kTestTypes[] = {{"TT01", "외관"}, {"TT02", "치수"}, {"TT03", "기능"}};

struct TestItem {
    const char* code;
    const char* name;
    const char* type;
};
const TestItem kTestItems[] = {
    {"TL01", "외관 상태", "TT01"}, {"TL02", "색상", "TT01"}, {"TL03", "전장", "TT02"}, {"TL04", "전폭", "TT02"},
    {"TL05", "두께", "TT02"},      {"TL06", "중량", "TT02"}, {"TL07", "체결력", "TT03"}, {"TL08", "도막 두께", "TT02"},
};

struct Standard {
    const char* number;
    const char* product;
    const char* regYn;
    const char* path;
};
const Standard kStandards[] = {
    {"QS-SF2001", "SF2001", "1", "\\\\192.168.0.10\\standard\\86511-AA000.jpg"},
    {"QS-FG1001", "FG1001", "1", ""},
    {"QS-FG1002", "FG1002", "1", "\\\\192.168.0.10\\standard\\86520-AA000.jpg"},
    {"QS-FG1005", "FG1005", "1", ""},
    {"QS-FG1007", "FG1007", "1", ""},
    // Drafted but not registered: the grille has no standard in use.
    {"QS-FG1004", "FG1004", "0", ""},
};

struct StandardItem {
    const char* standard;
    const char* testItem;
    const char* specStd;
    const char* specMin;
    const char* specMax;
    const char* unit;
    const char* gauge;
    int samples;
};
const StandardItem kStandardItems[] = {
    {"QS-SF2001", "TL01", "미성형, 웰드라인, 싱크마크 없을 것", "", "", "", "육안", 1},
    {"QS-SF2001", "TL03", "1,820 ± 2.0", "1818", "1822", "mm", "줄자", 3},
    {"QS-SF2001", "TL05", "3.0 ± 0.2", "2.8", "3.2", "mm", "버니어캘리퍼스", 3},
    {"QS-SF2001", "TL06", "2,350 ± 30", "2320", "2380", "g", "전자저울", 3},
    {"QS-FG1001", "TL01", "흐름, 이물, 스크래치 없을 것", "", "", "", "육안", 1},
    {"QS-FG1001", "TL02", "한도견본 일치", "", "", "", "육안", 1},
    {"QS-FG1001", "TL08", "25 이상", "25", "", "㎛", "도막측정기", 3},
    {"QS-FG1002", "TL01", "클립 누락 없을 것", "", "", "", "육안", 1},
    {"QS-FG1002", "TL07", "50 N 이상", "50", "", "N", "푸시풀게이지", 3},
    {"QS-FG1005", "TL01", "은줄, 변형 없을 것", "", "", "", "육안", 1},
    {"QS-FG1005", "TL04", "420 ± 1.5", "418.5", "421.5", "mm", "3차원 측정기", 3},
    {"QS-FG1007", "TL01", "버, 크랙 없을 것", "", "", "", "육안", 1},
    {"QS-FG1007", "TL03", "612 ± 0.5", "611.5", "612.5", "mm", "검사구", 3},
    {"QS-FG1007", "TL05", "1.6 이하", "", "1.7", "mm", "마이크로미터", 3},
    {"QS-FG1004", "TL01", "도금 박리 없을 것", "", "", "", "육안", 1},
};

struct Employee {
    const char* number;
    const char* name;
    const char* password;
    const char* power;
};
const Employee kEmployees[] = {
    {"E1001", "김철수", "ADMIN1", "A2B2C2D2E2F2G2"}, {"E1002", "이영희", "LEE1234", "A1B2C1D2E1F1G2"},
    {"E1003", "박민수", "PARK01", "A1B1C1D1E1"},     {"E1004", "최지훈", "CHOI22", "A1B2C"},
    {"E1005", "정수진", "JUNG55", "A1B1C1D1E1F1G1"}, {"E1006", "강동원", "KANG66", "A1"},
    {"E1007", "윤서연", "YOON77", "A1B1"},           {"E1008", "한상철", "HAN88", "A1H2C1"},
};

const Named kCustomers[] = {
    {"C001", "현대자동차(주) 울산공장"}, {"C002", "현대자동차(주) 아산공장"}, {"C003", "기아(주) 화성공장"},
    {"C004", "현대모비스(주) 아산공장"}, {"C005", "(주)서연이화"},
};

// Planned pieces per day of this month.
const std::pair<const char*, int> kPlans[] = {
    {"SF2001", 400}, {"FG1001", 380}, {"FG1002", 350}, {"FG1003", 300}, {"FG1004", 500},
    {"FG1005", 240}, {"FG1006", 600}, {"FG1007", 800}, {"FG1008", 600},
};

// ---- Stock ---------------------------------------------------------------------------------------

struct Receipt {
    int dayOffset;
    const char* product;
    const char* lotPrefix;
    double qty;
};
// Material lots received: prefix + "yyMMdd" of the receipt + "-01".
const Receipt kReceipts[] = {
    {-40, "RM3001", "선진행재고-PP", 150}, // 0: used before every other lot
    {-20, "RM3001", "PP", 1000},           // 1
    {-6, "RM3001", "PP", 1000},            // 2
    {-15, "RM3002", "AB", 510},            // 3: used up three days ago
    {-4, "RM3002", "AB", 800},             // 4
    {-9, "RM3003", "PC", 600},             // 5
    {-12, "RM3004", "CL", 5000},           // 6
    {-2, "RM3004", "CL", 5000},            // 7
    {-10, "RM3005", "PT", 200},            // 8
    {-30, "SM4001", "CP", 10000},          // 9 (SM4002 has no stock at all)
};

// ---- Work orders and jobs --------------------------------------------------------------------------

struct Order {
    int dayOffset;
    int number;           // running part of prod_no
    const char* process;
    const char* machine;
    const char* product;
    int orderQty;
    const char* endYn;
    const char* shift;    // nullptr: null
    int crew;
    bool onImageBoard;
    // The job, when one was started: running part of its Op_Seq (0: never started).
    int jobNumber;
    const char* start;
    const char* end;
    int good;
    int bad;
    int minutes;
    const char* worker;
    int consumedReceipt;  // the lot a finished job drew its material from (-1: none)
};

const Order kOrders[] = {
    {-3, 1, "PR20", "R006", "FG1007", 6000, "2", "1", 1, false, 1, "08:00", "", 2350, 12, 0, "E1006", -1},
    {-3, 2, "PR10", "R003", "FG1004", 600, "3", "1", 1, false, 2, "08:20", "18:30", 585, 15, 610, "E1007", 3},
    {-1, 1, "PR10", "R001", "SF2001", 400, "3", "1", 1, false, 1, "08:00", "17:00", 392, 8, 540, "E1003", 1},
    {-1, 2, "PR20", "R004", "FG1007", 800, "3", "0", 1, false, 2, "20:30", "23:50", 790, 10, 200, "E1004", 6},
    {-1, 3, "PR10", "R005", "FG1005", 240, "2", "0", 2, false, 3, "21:00", "", 180, 4, 0, "E1006", -1},
    {-1, 4, "PR10", "R003", "FG1003", 300, "1", "1", 1, false, 0, "", "", 0, 0, 0, "", -1},
    {0, 1, "PR10", "R001", "FG1006", 600, "3", "1", 1, false, 1, "06:00", "07:50", 590, 10, 110, "E1003", 2},
    {0, 2, "PR10", "R002", "SF2001", 400, "2", "1", 1, true, 2, "08:10", "", 120, 3, 0, "E1003", -1},
    {0, 3, "PR40", "R008", "FG1001", 380, "2", "1", 2, false, 3, "08:30", "", 0, 0, 0, "E1007", -1},
    {0, 4, "PR10", "R003", "FG1004", 500, "1", "1", 1, false, 0, "", "", 0, 0, 0, "", -1},
    {0, 5, "PR30", "R007", "FG1002", 350, "1", nullptr, 3, false, 0, "", "", 0, 0, 0, "", -1},
    {0, 6, "PR20", "R004", "FG1008", 600, "1", "0", 1, false, 0, "", "", 0, 0, 0, "", -1},
    {0, 7, "PR50", "R009", "FG1002", 350, "1", "1", 1, false, 0, "", "", 0, 0, 0, "", -1},
    {0, 8, "PR10", "R017", "FG1003", 300, "2", "1", 1, false, 4, "08:00", "", 95, 1, 0, "E1008", -1},
    {0, 9, "PR20", "R006", "FG1007", 0, "1", "1", 1, false, 0, "", "", 0, 0, 0, "", -1},
};

struct JobEvent {
    int dayOffset;
    int orderNumber;
    const char* code;
    int qty;              // defects: pieces; downtime: minutes
    const char* start;    // downtime only
    const char* end;
};
const JobEvent kJobDefects[] = {
    {-3, 1, "BD05", 12, nullptr, nullptr}, {-3, 2, "BD01", 9, nullptr, nullptr}, {-3, 2, "BD11", 6, nullptr, nullptr},
    {-1, 1, "BD01", 5, nullptr, nullptr},  {-1, 1, "BD05", 3, nullptr, nullptr}, {-1, 2, "BD07", 6, nullptr, nullptr},
    {-1, 2, "BD08", 4, nullptr, nullptr},  {-1, 3, "BD03", 4, nullptr, nullptr}, {0, 1, "BD02", 6, nullptr, nullptr},
    {0, 1, "BD06", 4, nullptr, nullptr},   {0, 2, "BD04", 3, nullptr, nullptr},  {0, 8, "BD01", 1, nullptr, nullptr},
};
const JobEvent kJobDowntimes[] = {
    {-3, 1, "BG06", 60, "13:00", "14:00"}, {-1, 1, "BG01", 40, "10:10", "10:50"}, {-1, 2, "BG02", 25, "22:00", "22:25"},
    {0, 1, "BG07", 15, "06:00", "06:15"},  {0, 2, "BG07", 15, "08:10", "08:25"},
};

// The numbers of one order and its job, by the numbering rule.
struct OrderNumbers {
    QDate date;
    QString prodNo, seq, opSeq, opSeqSub, outputLot;
};

class Seed {
public:
    explicit Seed(const DemoPlantOptions& options)
        : m_today(options.today.isValid() ? options.today : QDate::currentDate()), m_terminalIp(options.terminalIp)
    {
    }

    StatementList build()
    {
        addMasters();
        addMouldsAndInspection();
        addOrdersAndJobs();
        addLedgers();
        addPlanAndSales();
        return m_statements;
    }

private:
    void insert(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        m_statements << insertStatement(table, columns, values);
    }
    QDate day(int offset) const { return m_today.addDays(offset); }

    OrderNumbers numbers(const Order& order) const
    {
        OrderNumbers n;
        n.date = day(order.dayOffset);
        n.prodNo = compact(n.date) + QStringLiteral("%1").arg(order.number, 3, 10, QLatin1Char('0'));
        n.seq = n.prodNo + QStringLiteral("001");
        if (order.jobNumber > 0) {
            n.opSeq = compact(n.date) + QStringLiteral("%1").arg(order.jobNumber, 3, 10, QLatin1Char('0'));
            n.opSeqSub = n.opSeq + QStringLiteral("001");
        }
        const bool night = order.shift && qstrcmp(order.shift, "0") == 0;
        n.outputLot = compact(n.date) + (night ? QStringLiteral("/B") : QStringLiteral("/A"));
        return n;
    }

    const Order& orderOf(const JobEvent& event) const
    {
        const auto* found = std::find_if(std::begin(kOrders), std::end(kOrders), [&](const Order& o) {
            return o.dayOffset == event.dayOffset && o.number == event.orderNumber;
        });
        Q_ASSERT(found != std::end(kOrders));
        return *found;
    }

    QString receiptLot(const Receipt& receipt) const
    {
        return u(receipt.lotPrefix) + day(receipt.dayOffset).toString(QStringLiteral("yyMMdd")) + QStringLiteral("-01");
    }

    void addMasters();
    void addMouldsAndInspection();
    void addOrdersAndJobs();
    void addLedgers();
    void addPlanAndSales();

    const QDate m_today;
    const QString m_terminalIp;
    StatementList m_statements;
};

void Seed::addMasters()
{
    for (const Employee& e : kEmployees) {
        namespace T = B_EMPLOYEE;
        insert(T::table, {T::employee_no, T::employee_name, T::pwd, T::emp_power},
               {u(e.number), u(e.name), u(e.password), u(e.power)});
    }
    for (const Named& p : kProcesses)
        insert(B_PROCESS::table, {B_PROCESS::process_code, B_PROCESS::process_name}, {u(p.code), u(p.name)});
    for (const Machine& m : kMachines) {
        namespace T = B_EQUIPMENT;
        insert(T::table, {T::equipment_code, T::equipment_name, T::ipaddress, T::img_ip, T::Monitor},
               {u(m.code), u(m.name), m.ownTerminal ? m_terminalIp : kOtherTerminalIp,
                m.onImageBoard ? m_terminalIp : QString(), m.onImageBoard ? code::monitorShown : QStringLiteral("1")});
        insert(REAL_TIME::table, {REAL_TIME::equipment_code, REAL_TIME::bigadong, REAL_TIME::work_time},
               {u(m.code), code::downtimeNotRunning, iso(m_today) + QStringLiteral(" 06:00:00")});
    }
    for (const MachineProduct& mp : kMachineProducts) {
        namespace T = B_EQUIPMENT_TIME;
        insert(T::table, {T::equipment_code, T::process_code, T::product_code}, {u(mp.machine), u(mp.process), u(mp.product)});
    }
    for (const Named& c : kCars)
        insert(B_CAR::table, {B_CAR::car_code, B_CAR::car_name}, {u(c.code), u(c.name)});
    for (const Named& k : kProductKinds)
        insert(B_PRODUCT_TYPE::table, {B_PRODUCT_TYPE::product_type_code}, {u(k.code)});
    for (const char* abc : {"A", "B", "C"})
        insert(B_ABC::table, {B_ABC::abc}, {u(abc)});
    for (const char* palette : {"PL-01", "PL-02"})
        insert(B_PALETTE::table, {B_PALETTE::palette_code}, {u(palette)});
    for (const Product& p : kProducts) {
        namespace T = B_PRODUCT_MASTER;
        insert(T::table,
               {T::product_code, T::pumbun, T::eono, T::product_name, T::standard, T::car_code, T::type,
                T::product_type_code, T::unit_code, T::palette_ea, T::culha_pumbun, T::abc, T::use_yn},
               {u(p.code), u(p.pumbun), u(p.eono), u(p.name), u(p.standard), u(p.car), kindName(p.kind), u(p.kind),
                u(p.unit), p.paletteEa, u(p.pumbun), u(p.abc), code::productInUse});
    }
    {
        namespace T = B_BOM;
        QHash<QString, int> componentCount;
        for (const BomLine& line : kBom) {
            const QString parent = bomCode(line.parent);
            if (!componentCount.contains(parent))
                insert(T::table, {T::bom_code, T::high_bom_code, T::product_code, T::usage}, {parent, QString(), u(line.parent), 1});
            const int n = ++componentCount[parent];
            insert(T::table, {T::bom_code, T::high_bom_code, T::product_code, T::usage},
                   {parent + QStringLiteral("-%1").arg(n, 2, 10, QLatin1Char('0')), parent, u(line.component), line.usage});
        }
    }
    for (const Named& d : kDefects) {
        namespace T = B_PROCESSBAD;
        insert(T::table, {T::processbad_code, T::processbad_name}, {u(d.code), u(d.name)});
        insert(B_PROCESSBAD1::table, {B_PROCESSBAD1::processbad_code, B_PROCESSBAD1::process_code},
               {u(d.code), u(kAllDefectsProcess)});
    }
    for (const Named& allowed : kProcessDefects) {
        for (const QString& defect : u(allowed.name).split(u' '))
            insert(B_PROCESSBAD1::table, {B_PROCESSBAD1::processbad_code, B_PROCESSBAD1::process_code}, {defect, u(allowed.code)});
    }
    for (const Named& reason : kDowntimeReasons)
        insert(B_BIGADONG::table, {B_BIGADONG::bigadong_code, B_BIGADONG::bigadong_name}, {u(reason.code), u(reason.name)});
    for (const Named& c : kCustomers)
        insert(B_CUSTOMER::table, {B_CUSTOMER::customer_code, B_CUSTOMER::customer_name}, {u(c.code), u(c.name)});
}

void Seed::addMouldsAndInspection()
{
    for (const MouldType& t : kMouldTypes)
        insert(B_METALLIC_TYPE::table, {B_METALLIC_TYPE::metallic_type_code, B_METALLIC_TYPE::Test_Su}, {u(t.code), t.testSu});
    for (const Mould& m : kMoulds) {
        namespace T = B_METALLIC;
        insert(T::table, {T::mold_no, T::product_code, T::metallic_type_code}, {u(m.moldNo), u(m.product), u(m.type)});
    }
    for (const MouldEvent& r : kRepairs) {
        namespace T = B_METALLIC_REPAIR;
        insert(T::table, {T::mold_no, T::product_code, T::repair_date}, {u(r.moldNo), u(r.product), iso(day(r.dayOffset))});
    }
    for (const MouldEvent& shot : kShotHistory) {
        namespace T = B_METALLIC_COUNT;
        const QDate date = day(shot.dayOffset);
        insert(T::table, {T::Op_Seq_sub, T::mold_no, T::Product_Code, T::Qty, T::jakup_Date, T::Last_date, T::Last_time, T::User_id},
               {compact(date) + QStringLiteral("001001"), u(shot.moldNo), u(shot.product), shot.shots, iso(date), iso(date),
                QStringLiteral("180000"), kPlanner});
    }

    for (const Named& t : kTestTypes) {
        namespace T = B_TESTLIST_TYPE;
        insert(T::table, {T::testlist_type_code, T::testlist_type_name}, {u(t.code), u(t.name)});
    }
    for (const TestItem& item : kTestItems) {
        namespace T = B_TESTLIST;
        insert(T::table, {T::testlist_code, T::testlist_name, T::testlist_type_code}, {u(item.code), u(item.name), u(item.type)});
    }
    for (const Standard& s : kStandards) {
        namespace T = Q_CHOJUNGJONGTEST_STD;
        insert(T::table, {T::process_test_num, T::product_code, T::reg_yn, T::path}, {u(s.number), u(s.product), u(s.regYn), u(s.path)});
    }
    QHash<QString, int> itemCount;
    for (const StandardItem& item : kStandardItems) {
        namespace T = Q_CHOJUNGJONGTEST_STD_SUB;
        const QString number = u(item.standard);
        const int sortby = ++itemCount[number];
        insert(T::table,
               {T::process_test_num, T::process_test_num_sub, T::testlist_code, T::spec_std, T::spec_min, T::spec_max,
                T::spec_unit, T::process_test_gu, T::process_siryo_su, T::sortby},
               {number, number + QStringLiteral("-%1").arg(sortby, 2, 10, QLatin1Char('0')), u(item.testItem),
                u(item.specStd), u(item.specMin), u(item.specMax), u(item.unit), u(item.gauge), item.samples, sortby});
    }
}

void Seed::addOrdersAndJobs()
{
    for (const Order& order : kOrders) {
        const OrderNumbers n = numbers(order);
        const bool started = order.jobNumber > 0;
        const QString registered = started ? auditTime(u(order.start)) : QStringLiteral("070000");
        {
            namespace T = B_JAKUPJISI_MASTER;
            insert(T::table,
                   {T::prod_no, T::seq, T::process_code, T::equipment_code, T::product_code, T::cproduct_code, T::pumbun,
                    T::jisi_date, T::jisi_time, T::palette_code, T::Plan_Qty, T::order_qty, T::qty, T::bad_qty, T::end_yn,
                    T::juya_gubun, T::employee_Su, T::employee, T::employee_No, T::Bom_Code, T::sunbun, T::Real_Jakup,
                    T::last_date, T::last_time, T::user_id},
                   {n.prodNo, n.seq, u(order.process), u(order.machine), u(order.product), u(order.product),
                    u(product(u(order.product)).pumbun), iso(n.date), QString(), QString(), 0, order.orderQty, order.good,
                    order.bad, u(order.endYn), textOrNull(order.shift), order.crew, QString(), QString(), QString(),
                    QStringLiteral("1"), order.onImageBoard ? code::realJakupShown : QString(), iso(n.date), registered,
                    kPlanner});
        }
        if (!started)
            continue;
        const bool finished = u(order.endYn) == code::orderFinished;
        {
            namespace T = P_SANGSAN_MASTER;
            insert(T::table,
                   {T::Prod_no, T::Seq, T::Op_Seq, T::Op_Seq_sub, T::Process_Code, T::Equipment_Code, T::Product_Code,
                    T::JisiQty, T::Qty, T::Bad_Qty, T::Sdate, T::Stime, T::Edate, T::Etime, T::Min, T::JISI_DATE,
                    T::jakup_Date, T::employee_Su, T::employee_No, T::lot_no, T::Last_date, T::Last_time, T::User_id},
                   {n.prodNo, n.seq, n.opSeq, n.opSeqSub, u(order.process), u(order.machine), u(order.product),
                    order.orderQty, order.good, order.bad, iso(n.date), u(order.start), finished ? iso(n.date) : QString(),
                    u(order.end), order.minutes, iso(n.date), iso(n.date), order.crew, u(order.worker),
                    finished ? n.outputLot : QString(), iso(n.date), auditTime(u(finished ? order.end : order.start)),
                    u(order.worker)});
        }
        const std::optional<QString> mould = mouldOf(u(order.product));
        if (finished && mould) {
            namespace T = B_METALLIC_COUNT;
            insert(T::table, {T::Op_Seq_sub, T::mold_no, T::Product_Code, T::Qty, T::jakup_Date, T::Last_date, T::Last_time, T::User_id},
                   {n.opSeqSub, *mould, u(order.product), order.good + order.bad, iso(n.date), iso(n.date),
                    auditTime(u(order.end)), u(order.worker)});
        }
    }

    for (const JobEvent& defect : kJobDefects) {
        const Order& order = orderOf(defect);
        const OrderNumbers n = numbers(order);
        namespace T = P_BADQTY;
        insert(T::table,
               {T::Prod_No, T::Seq, T::Op_seq, T::Op_seq_sub, T::ProcessBad_code, T::Bad_Qty, T::Process_Code,
                T::EquipMent_Code, T::Bigo, T::Product_code, T::Employee_no, T::Last_Date, T::Last_Time, T::User_Id},
               {QString(), QString(), n.opSeq, n.opSeqSub, u(defect.code), defect.qty, u(order.process), u(order.machine),
                QString(), u(order.product), u(order.worker), iso(n.date), auditTime(u(order.start)), u(order.worker)});
    }
    for (const JobEvent& downtime : kJobDowntimes) {
        const Order& order = orderOf(downtime);
        const OrderNumbers n = numbers(order);
        namespace T = P_BIGADONG;
        insert(T::table,
               {T::Prod_No, T::Seq, T::Op_seq, T::Op_seq_sub, T::EquipMent_Code, T::Bigadong_Code, T::Biga_Date, T::Sdate,
                T::Stime, T::Edate, T::Etime, T::Min, T::Employee_su, T::Bigo, T::Last_Date, T::Last_Time, T::User_Id},
               {QString(), QString(), n.opSeq, n.opSeqSub, u(order.machine), u(downtime.code), iso(n.date), iso(n.date),
                u(downtime.start), iso(n.date), u(downtime.end), downtime.qty, order.crew, QString(), iso(n.date),
                auditTime(u(downtime.end)), u(order.worker)});
    }
}

// One row of a stock ledger before its running balance is known.
struct Movement {
    QString ledger;
    QDate date;
    QString documentNo, documentSub; // receipt or issue numbers, by the sign of qty
    QString product, lot, type;
    double qty; // + receipt, - issue
    QString user;
};

void Seed::addLedgers()
{
    QList<Movement> moves;
    for (const Receipt& r : kReceipts) {
        const QDate date = day(r.dayOffset);
        const QString document = QStringLiteral("MI") + compact(date);
        moves.append({S_PRODUCT_STORE::table, date, document, document + QStringLiteral("001"), u(r.product), receiptLot(r),
                      QStringLiteral("자재입고"), r.qty, kPlanner});
        insert(M_MATERIAL_IPHA::table, {M_MATERIAL_IPHA::product_code, M_MATERIAL_IPHA::lot_no}, {u(r.product), receiptLot(r)});
    }
    // What the end of each finished job booked: its output into work in process, its material out of
    // the lot it drew from, and for a finished part the move into the product store.
    for (const Order& order : kOrders) {
        if (order.consumedReceipt < 0)
            continue;
        const OrderNumbers n = numbers(order);
        const QString productCode = u(order.product);
        const QString worker = u(order.worker);
        const Receipt& drawn = kReceipts[order.consumedReceipt];
        const auto [component, usage] = onlyComponent(productCode);
        moves.append({S_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, productCode, n.outputLot, code::moveWipAdded,
                      double(order.good), worker});
        moves.append({S_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, component, receiptLot(drawn), code::moveWipUsed,
                      -(order.good + order.bad) * usage, worker});
        {
            namespace T = S_LOT_HISTORY;
            insert(T::table,
                   {T::ipgo_no_sub, T::ipgo_product_code, T::culgo_no_sub, T::culgo_product_code, T::lot_no,
                    T::culgo_lot_no, T::process_code, T::equipment_code, T::reg_date},
                   {n.opSeqSub, productCode, QString(), component, n.outputLot, receiptLot(drawn), u(order.process),
                    u(order.machine), iso(n.date)});
        }
        if (qstrcmp(product(productCode).kind, "FG") != 0)
            continue;
        moves.append({S_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, productCode, n.outputLot, code::moveProductPutIn,
                      -double(order.good), worker});
        moves.append({P_PRODUCT_STORE::table, n.date, n.opSeq, n.opSeqSub, productCode, n.outputLot,
                      code::moveProductReceived, double(order.good), worker});
        namespace T = P_PRODUCT_IPGO;
        insert(T::table,
               {T::ipgo_no, T::ipgo_no_sub, T::ipgo_date, T::product_code, T::lot_no, T::operation_no_sub, T::ipgo_su,
                T::palette_su, T::ipgo_price, T::ipgo_price_sum, T::bigo, T::employee_no, T::last_date, T::last_time,
                T::user_id},
               {n.opSeq, n.opSeqSub, iso(n.date), productCode, n.outputLot, n.opSeqSub, order.good, 0, 0, 0, QString(),
                worker, iso(n.date), auditTime(u(order.end)), worker});
    }

    // Rows in booking order, so that idx follows REG_DATE and JEGO_SU runs per product.
    std::stable_sort(moves.begin(), moves.end(), [](const Movement& a, const Movement& b) { return a.date < b.date; });
    QHash<QString, double> balance;
    for (const Movement& m : moves) {
        namespace T = S_PRODUCT_STORE;
        const bool receipt = m.qty >= 0;
        const double jego = balance[m.ledger + u'\n' + m.product] += m.qty;
        insert(m.ledger,
               {T::IPGO_NO, T::IPGO_NO_SUB, T::CULGO_NO, T::CULGO_NO_SUB, T::PRODUCT_CODE, T::IPGO_SU, T::CULGO_SU,
                T::CULGO_TYPE, T::lot_no, T::JEGO_SU, T::REG_DATE, T::last_date, T::last_time, T::user_id},
               {receipt ? m.documentNo : QString(), receipt ? m.documentSub : QString(), receipt ? QString() : m.documentNo,
                receipt ? QString() : m.documentSub, m.product, receipt ? m.qty : 0.0, receipt ? 0.0 : -m.qty, m.type,
                m.lot, jego, iso(m.date), iso(m.date), QStringLiteral("180000"), m.user});
    }

    // Lots that another system attached to the running moulding job on R002.
    namespace T = PANLE_S_LOT_HISTORY;
    insert(T::table, {T::H_product_code, T::S_product_code, T::lot_no},
           {QStringLiteral("RM3001"), QStringLiteral("SF2001"), receiptLot(kReceipts[0])});
}

void Seed::addPlanAndSales()
{
    {
        namespace T = S_PRODUCTIONPLAN_TOTAL;
        const QString month = m_today.toString(QStringLiteral("yyyy-MM"));
        for (const auto& [productCode, perDay] : kPlans) {
            QStringList columns{T::product_code, T::productionplan_month};
            QVariantList values{u(productCode), month};
            for (int d = 1; d <= m_today.daysInMonth(); ++d) {
                columns << T::dayColumn(d);
                values << perDay;
            }
            insert(T::table, columns, values);
        }
    }

    // 25 open order lines, two per order, due from six days ago to sixteen days ahead, and three
    // delivered ones.
    namespace T = P_PRODUCT_SUJU;
    const QStringList columns{T::Order_no, T::No, T::customer_code, T::Order_Date, T::Demand_date, T::product_code,
                              T::Demand_su, T::Nabpum_su, T::bigo, T::last_date, T::user_id, T::fin};
    const int dueOffsets[] = {-6, -4, -3, -2, -1, -1, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16};
    const char* const sold[] = {"FG1002", "FG1003", "FG1004", "FG1005", "FG1006", "FG1007", "FG1008"};
    const int lines = int(std::size(dueOffsets));
    for (int i = 0; i < lines; ++i) {
        const int order = i / 2;
        const QDate ordered = day(-20 + order);
        const QDate due = day(dueOffsets[i]);
        const int demand = 100 * (2 + i % 7);
        const bool overdue = dueOffsets[i] < 0;
        insert(T::table, columns,
               {QStringLiteral("SO") + compact(ordered), QString::number(i % 2 + 1), u(kCustomers[order % 5].code),
                iso(ordered), iso(due), u(sold[i % 7]), demand, overdue ? demand / 2 : 0,
                overdue ? QStringLiteral("긴급") : QString(), iso(ordered), i % 2 ? kPlanner : QStringLiteral("E1001"),
                code::salesOrderOpen});
    }
    for (int i = 0; i < 3; ++i) {
        const QDate ordered = day(-30 - i);
        insert(T::table, columns,
               {QStringLiteral("SO") + compact(ordered), QStringLiteral("1"), u(kCustomers[i].code), iso(ordered),
                iso(day(-10 - i)), u(sold[i]), 300, 300, QString(), iso(ordered), kPlanner, code::salesOrderFinished});
    }
}

} // namespace

bool seedDemoPlant(Database& db, const DemoPlantOptions& options)
{
    return db.ExecSqlList(Seed(options).build(), kLocation);
}

bool createDemoDatabase(const QString& sqliteFile, const DemoPlantOptions& options, Notifier& notifier,
                        const ErrorLog& log)
{
    const auto refuse = [&](const QString& text) {
        log.append({}, kLocation, text);
        notifier.message(kProgramTitle, text, Notifier::Icon::Warning);
        return false;
    };
    if (QFileInfo::exists(sqliteFile))
        return refuse(QStringLiteral("이미 있는 파일에는 데모 데이터베이스를 만들지 않습니다: ") + sqliteFile);
    {
        QFile file(sqliteFile);
        if (!file.open(QIODevice::WriteOnly))
            return refuse(QStringLiteral("데모 데이터베이스 파일을 만들 수 없습니다: ") + sqliteFile);
    }
    bool created = false;
    {
        ConnectionSettings settings;
        settings.engine = DbEngine::Sqlite;
        settings.sqliteFile = sqliteFile;
        Database db(settings, notifier, log);
        created = db.ConnectDb() && createSchema(db) && seedDemoPlant(db, options);
    }
    if (!created) {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(sqliteFile + suffix);
    }
    return created;
}
