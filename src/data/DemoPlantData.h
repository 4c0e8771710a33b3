/*
 * The demo plant is held here as constant tables whose rows refer to each other by text codes, so
 * a mistyped code still compiles and only shows once the data is used. Master data comes first:
 * processes, machines, products, moulds, standards and staff. Receipts, orders with their jobs,
 * and the defects, stops, inspection and moulding readings of those jobs build on it. Days are
 * stored as offsets from the plant's today, zero or negative throughout, and an order is
 * identified by its offset together with its number. One link is positional instead: an order
 * names its material lot by the index of a row in kReceipts.
 */
#pragma once

#include <utility>

// What the demo plant holds, as plain tables; DemoPlant.cpp writes them into the database with
// dates counted from the plant's "today".
namespace demoplant {

// Where the machines of another terminal are registered.
inline constexpr const char* kOtherTerminal = "192.168.10.52";
// The planner who registers work orders and sales orders.
inline constexpr const char* kPlannerNo = "E1002";

// ---- Master data -------------------------------------------------------------------------------

struct Named {
    const char* code;
    // Usually the display text of the code, but kProcessDefects reuses this field for a
    // space-separated list of defect codes.
    const char* name;
};

inline constexpr Named kProcesses[] = {
    {"PR10", "사출"}, {"PR20", "프레스"}, {"PR30", "조립"}, {"PR40", "도장"}, {"PR50", "검사"}};

struct Machine {
    const char* code;
    const char* name;
    // True registers the machine to DemoPlantOptions::terminalIp, false to kOtherTerminal, which
    // is the case for R017 and R018.
    bool ownTerminal;
    // Belongs to the machine; Order has a flag of the same name for the single order shown there.
    // The one order that sets it runs on R002, which is also flagged here.
    bool onImageBoard;
};

inline constexpr Machine kMachines[] = {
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

// Each machine, process and product combination used in kOrders has a row here, so a new order on
// another combination needs its row too. A product may have several machines (SF2001 runs on R001
// and R002), while each machine stays within one process.
inline constexpr MachineProduct kMachineProducts[] = {
    {"R001", "PR10", "SF2001"}, {"R001", "PR10", "FG1006"}, {"R002", "PR10", "SF2001"}, {"R002", "PR10", "FG1003"},
    {"R003", "PR10", "FG1003"}, {"R003", "PR10", "FG1004"}, {"R005", "PR10", "FG1004"}, {"R005", "PR10", "FG1005"},
    {"R004", "PR20", "FG1007"}, {"R004", "PR20", "FG1008"}, {"R004", "PR20", "FG1099"}, {"R006", "PR20", "FG1007"},
    {"R007", "PR30", "FG1002"}, {"R008", "PR40", "FG1001"}, {"R009", "PR50", "FG1002"}, {"R017", "PR10", "FG1003"},
    {"R018", "PR20", "FG1008"},
};

// COM is the shared model that the resins, steel, paint and clips are filed under. X99 is absent
// on purpose, because FG1099 needs a model that cannot be found.
inline constexpr Named kCars[] = {{"CN7", "아반떼"}, {"DN8", "쏘나타"}, {"NX4", "투싼"},
                                  {"TM", "싼타페"},  {"DL3", "K5"},     {"COM", "공용"}};

// Product kinds: B_PRODUCT_MASTER.product_type_code and the kind's text in `type`.
inline constexpr Named kProductKinds[] = {{"FG", "완제품"}, {"SF", "반제품"}, {"RM", "원자재"}, {"SM", "부자재"}};

struct Product {
    // The key that the bill of materials, moulds, standards, receipts, plans and orders use to
    // name a product.
    const char* code;
    // For moulded and assembled parts this is the part number, and the picture paths in kStandards
    // are built on it: SF2001 has 86511-AA000 and its path ends in 86511-AA000.jpg. For resins,
    // coil and paint it holds a material designation instead.
    const char* pumbun;
    const char* eono;
    const char* name;
    const char* standard;
    // A code from kCars, except for FG1099.
    const char* car;
    // A code from kProductKinds; the product codes happen to start with the same two letters.
    const char* kind;
    const char* unit;
    // Zero for the coil RM3004 and the paint RM3005, so a calculation that divides by this value
    // has to handle zero.
    int paletteEa;
    const char* abc;
};

inline constexpr Product kProducts[] = {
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

struct BomLine {
    const char* parent;
    const char* component;
    // Quantity of the component for one piece of the parent, in the component's own unit: 2.35 for
    // SF2001 is kilograms of RM3001, which agrees with the 2,350 g weight in its inspection
    // standard.
    double usage;
};

// The lines form several levels, so total demand has to be followed downwards. One FG1002 takes
// one FG1001, eight SM4001 and two SM4002; that FG1001 takes 0.18 kg of RM3005 and one SF2001,
// which in turn takes 2.35 kg of RM3001. FG1099 has no lines, which makes it a product without a
// bill of materials.
inline constexpr BomLine kBom[] = {
    {"SF2001", "RM3001", 2.35}, {"FG1001", "SF2001", 1},    {"FG1001", "RM3005", 0.18}, {"FG1002", "FG1001", 1},
    {"FG1002", "SM4001", 8},    {"FG1002", "SM4002", 2},    {"FG1003", "RM3001", 2.1},  {"FG1004", "RM3002", 0.85},
    {"FG1005", "RM3003", 3.4},  {"FG1006", "RM3001", 0.42}, {"FG1007", "RM3004", 1.25}, {"FG1008", "RM3004", 2.8},
};

inline constexpr Named kDefects[] = {
    {"BD01", "미성형"},    {"BD02", "웰드라인"},  {"BD03", "싱크마크"}, {"BD04", "은줄(실버)"}, {"BD05", "버(플래시)"},
    {"BD06", "스크래치"},  {"BD07", "찍힘"},      {"BD08", "크랙"},     {"BD09", "도장 흐름"},  {"BD10", "이물"},
    {"BD11", "치수 불량"}, {"BD12", "조립 불량"}, {"BD13", "변형"},
};

// Defect codes each process allows; 검사 allows every code.
inline constexpr Named kProcessDefects[] = {
    {"PR10", "BD01 BD02 BD03 BD04 BD05 BD06 BD10 BD11 BD13"},
    {"PR20", "BD05 BD06 BD07 BD08 BD11 BD13"},
    {"PR30", "BD06 BD07 BD12"},
    {"PR40", "BD06 BD09 BD10"},
};
// Kept apart from kProcessDefects so that a code added to kDefects is allowed here without editing
// a list.
inline constexpr const char* kAllDefectsProcess = "PR50";

inline constexpr Named kDowntimeReasons[] = {
    {"BG01", "금형 교체"}, {"BG02", "설비 고장"}, {"BG03", "자재 대기"}, {"BG04", "품질 이상"},
    {"BG05", "식사/휴식"}, {"BG06", "예방 보전"}, {"BG07", "작업 준비"}, {"BG08", "기타"},
};

struct MouldType {
    const char* code;
    // The shot limit that the shots since the last repair are measured against.
    int testSu;
};
// MT-L's 50000 is tuned to the shot history: MD-84710-01 has 18000 + 16000 + 16400 = 50400 shots
// since its repair 60 days ago, 400 over. Raising the limit or lowering those shots removes the
// overdue mould from the demo.
inline constexpr MouldType kMouldTypes[] = {{"MT-L", 50000}, {"MT-M", 30000}, {"MT-S", 80000}, {"MT-P", 150000}};

struct Mould {
    const char* moldNo;
    const char* product;
    const char* type;
};
// FG1001, FG1002 and FG1099 have no mould. The product named for a mould here must stay the same
// in the kRepairs and kShotHistory rows of that mould.
inline constexpr Mould kMoulds[] = {
    {"MD-86511-01", "SF2001", "MT-L"}, {"MD-86611-01", "FG1003", "MT-L"}, {"MD-86350-01", "FG1004", "MT-M"},
    {"MD-84710-01", "FG1005", "MT-L"}, {"MD-87721-01", "FG1006", "MT-S"}, {"PD-64101-01", "FG1007", "MT-P"},
    {"PD-65710-01", "FG1008", "MT-P"},
};

// Repairs by days before today; MD-87721-01 was never repaired.
struct MouldEvent {
    const char* moldNo;
    const char* product;
    // Decides which shots count, since those made before the latest repair are left out.
    // MD-86511-01 was last repaired at -30, so its 8000 shots at -40 drop out and 5200 + 6400 =
    // 11600 remain. MD-86350-01 has its 9000 shots at -25 and a repair at -20, so none of them
    // remain.
    int dayOffset;
    // Zero in kRepairs, where only the day matters.
    int shots;
};
// MD-86511-01 appears twice, so the latest repair has to be picked rather than the first one
// found.
inline constexpr MouldEvent kRepairs[] = {
    {"MD-86511-01", "SF2001", -95, 0}, {"MD-86511-01", "SF2001", -30, 0}, {"MD-86611-01", "FG1003", -50, 0},
    {"MD-86350-01", "FG1004", -20, 0}, {"MD-84710-01", "FG1005", -60, 0}, {"PD-64101-01", "FG1007", -90, 0},
    {"PD-65710-01", "FG1008", -45, 0},
};
// Shots of earlier jobs; MD-84710-01 is past its limit since its last repair.
inline constexpr MouldEvent kShotHistory[] = {
    {"MD-86511-01", "SF2001", -40, 8000},  {"MD-86511-01", "SF2001", -20, 5200},  {"MD-86511-01", "SF2001", -10, 6400},
    {"MD-84710-01", "FG1005", -50, 18000}, {"MD-84710-01", "FG1005", -35, 16000}, {"MD-84710-01", "FG1005", -15, 16400},
    {"MD-86350-01", "FG1004", -25, 9000},  {"PD-64101-01", "FG1007", -60, 62000}, {"PD-64101-01", "FG1007", -30, 48000},
    {"MD-87721-01", "FG1006", -12, 3600},
};

inline constexpr Named kTestTypes[] = {{"TT01", "외관"}, {"TT02", "치수"}, {"TT03", "기능"}};

struct TestItem {
    const char* code;
    const char* name;
    // A code from kTestTypes.
    const char* type;
};
inline constexpr TestItem kTestItems[] = {
    {"TL01", "외관 상태", "TT01"}, {"TL02", "색상", "TT01"},      {"TL03", "전장", "TT02"},
    {"TL04", "전폭", "TT02"},      {"TL05", "두께", "TT02"},      {"TL06", "중량", "TT02"},
    {"TL07", "체결력", "TT03"},    {"TL08", "도막 두께", "TT02"}, {"TL09", "휨 (변형량)", "TT02"},
};

struct Standard {
    const char* number;
    const char* product;
    // "1" for a registered standard, "0" for a draft. FG1004 has only a draft, so it shows the
    // case of a product whose standard exists but is not in use.
    const char* regYn;
    // The file server path, kept when no folder for drawn pictures is given; it may be empty. The
    // doubled backslashes are C++ escapes, so the stored text starts with two and has one between
    // its parts.
    const char* path;
};
inline constexpr Standard kStandards[] = {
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
    // Text for the reader, which may carry thousands separators and a tolerance. The limits to
    // compare with are in specMin and specMax as plain numbers: "1,820 ± 2.0" goes with 1818 and
    // 1822.
    const char* specStd;
    // Empty when there is no lower limit, as for the warp that may be at most 1.5. When both
    // limits are empty the item is judged by eye and has no number to compare.
    const char* specMin;
    const char* specMax;
    const char* unit;
    const char* gauge;
    // One for the items judged by eye, three for the measured ones.
    int samples;
};
// A standard may list its items out of code order: QS-SF2001 has TL07 last, after TL09. The saved
// inspection follows the same sequence.
inline constexpr StandardItem kStandardItems[] = {
    {"QS-SF2001", "TL01", "미성형, 웰드라인, 싱크마크 없을 것", "", "", "", "육안", 1},
    {"QS-SF2001", "TL02", "한도견본 일치 (블랙)", "", "", "", "육안", 1},
    {"QS-SF2001", "TL03", "1,820 ± 2.0", "1818", "1822", "mm", "줄자", 3},
    {"QS-SF2001", "TL05", "3.0 ± 0.2", "2.8", "3.2", "mm", "버니어캘리퍼스", 3},
    {"QS-SF2001", "TL06", "2,350 ± 30", "2320", "2380", "g", "전자저울", 3},
    {"QS-SF2001", "TL09", "정반 위 1.5 이하", "", "1.5", "mm", "틈새게이지", 3},
    {"QS-SF2001", "TL07", "브라켓 체결부 150 N 이상", "150", "", "N", "푸시풀게이지", 3},
    {"QS-FG1001", "TL01", "흐름, 이물, 스크래치 없을 것", "", "", "", "육안", 1},
    {"QS-FG1001", "TL02", "한도견본 일치", "", "", "", "육안", 1},
    {"QS-FG1001", "TL08", "25 이상", "25", "", "㎛", "도막측정기", 3},
    {"QS-FG1002", "TL01", "클립 누락 없을 것", "", "", "", "육안", 1},
    {"QS-FG1002", "TL07", "50 N 이상", "50", "", "N", "푸시풀게이지", 3},
    {"QS-FG1005", "TL01", "은줄, 변형 없을 것", "", "", "", "육안", 1},
    {"QS-FG1005", "TL04", "420 ± 1.5", "418.5", "421.5", "mm", "3차원 측정기", 3},
    {"QS-FG1007", "TL01", "버, 크랙 없을 것", "", "", "", "육안", 1},
    {"QS-FG1007", "TL03", "612 ± 0.5", "611.5", "612.5", "mm", "검사구", 3},
    {"QS-FG1007", "TL05", "1.7 이하", "", "1.7", "mm", "마이크로미터", 3},
    {"QS-FG1004", "TL01", "도금 박리 없을 것", "", "", "", "육안", 1},
};

// The inspection saved for today's order 002 (SF2001 on 사출기 2호기, day shift) by its worker at
// 08:40: the first piece of every item and the middle piece; the middle piece's thickness is over
// its limit, so the inspection stands failed.
struct SavedSample {
    const char* testItem;
    // The first piece's result, and x2 the middle piece's. Both are text because items judged by
    // eye hold a word where measured ones hold a number.
    const char* x1;
    const char* x2;
    // Covers both pieces and has to agree with the limits in kStandardItems. Thickness is false
    // because 3.26 exceeds 3.2, although the first piece's 3.05 lies within 2.8 to 3.2.
    bool passed;
};
// The number of an order with day offset 0; the product, machine and worker of the inspection
// follow from that row of kOrders.
inline constexpr int kInspectedOrder = 2;
// Lies after the order's start at 08:10 and after its preparation stop, which ends at 08:25.
inline constexpr const char* kInspectedAt = "08:40";
// Has one row for each item of QS-SF2001, so an item added to that standard needs a row here to
// keep the inspection complete.
inline constexpr SavedSample kSavedInspection[] = {
    {"TL01", "OK", "OK", true},      {"TL02", "양호", "양호", true}, {"TL03", "1820.5", "1819.8", true},
    {"TL05", "3.05", "3.26", false}, {"TL06", "2344", "2351", true}, {"TL09", "0.8", "1.1", true},
    {"TL07", "182", "176", true},
};

struct Employee {
    const char* number;
    const char* name;
    const char* password;
    // The entries differ in length and form: E1006 has a single pair, and the one of E1004 ends in
    // a letter with no digit after it. Code reading them cannot assume a fixed layout.
    const char* power;
};
// kPlannerNo and the workers in kOrders refer to these numbers, so removing an employee leaves
// those references without a match.
inline constexpr Employee kEmployees[] = {
    {"E1001", "김철수", "ADMIN1", "A2B2C2D2E2F2G2"}, {"E1002", "이영희", "LEE1234", "A1B2C1D2E1F1G2"},
    {"E1003", "박민수", "PARK01", "A1B1C1D1E1"},     {"E1004", "최지훈", "CHOI22", "A1B2C"},
    {"E1005", "정수진", "JUNG55", "A1B1C1D1E1F1G1"}, {"E1006", "강동원", "KANG66", "A1"},
    {"E1007", "윤서연", "YOON77", "A1B1"},           {"E1008", "한상철", "HAN88", "A1H2C1"},
};

inline constexpr Named kCustomers[] = {
    {"C001", "현대자동차(주) 울산공장"},
    {"C002", "현대자동차(주) 아산공장"},
    {"C003", "기아(주) 화성공장"},
    {"C004", "현대모비스(주) 아산공장"},
    {"C005", "(주)서연이화"},
};

// Planned pieces per day of this month.
inline constexpr std::pair<const char*, int> kPlans[] = {
    {"SF2001", 400}, {"FG1001", 380}, {"FG1002", 350}, {"FG1003", 300}, {"FG1004", 500},
    {"FG1005", 240}, {"FG1006", 600}, {"FG1007", 800}, {"FG1008", 600},
};

// ---- Stock ---------------------------------------------------------------------------------------

struct Receipt {
    int dayOffset;
    const char* product;
    // Two receipts with the same prefix on the same day would get the same lot number, because the
    // ending is fixed. RM3001's first lot has a longer prefix that marks it as the stock to use
    // first.
    const char* lotPrefix;
    // In the product's unit. The 510 kg of RM3002 is exactly what the finished FG1004 job three
    // days ago needs: (585 good + 15 bad) x 0.85 = 510. Changing any of these numbers leaves a
    // remainder or a shortage in a lot meant to be empty.
    double qty;
};
// Material lots received: prefix + "yyMMdd" of the receipt + "-01".
inline constexpr Receipt kReceipts[] = {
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
    // Starts again at 1 on each day, so it identifies an order only together with dayOffset.
    int number; // running part of prod_no
    const char* process;
    const char* machine;
    const char* product;
    int orderQty;
    // "1" not started, "2" running, "3" finished. The job fields follow it: a waiting order has
    // jobNumber 0 and empty times, a running one has a start but no end and 0 minutes, a finished
    // one has all of them.
    const char* endYn;
    // "1" is the day shift and "0" the night shift. Null is a third case, an order without a
    // shift, and must not be read as night.
    const char* shift; // nullptr: null
    int crew;
    bool onImageBoard;
    // The job, when one was started: running part of its Op_Seq (0: never started).
    int jobNumber;
    // Times are on the order's own day; no finished job runs past midnight, so the end is later
    // than the start.
    const char* start;
    const char* end;
    int good;
    // Equals the sum of the order's rows in kJobDefects, so the two have to be changed together:
    // order 3 of two days ago has 9 + 8 + 5 = 22.
    int bad;
    // The whole span from start to end, stops included: 08:20 to 18:30 gives 610, even when the
    // job had downtime.
    int minutes;
    const char* worker;
    // A zero-based index into kReceipts, so inserting or reordering receipts shifts it without an
    // error. The lot must hold the component of the product: yesterday's SF2001 job points to row
    // 1, RM3001, and its 400 pieces at 2.35 kg take 940 of the 1000 kg.
    int consumedReceipt; // the lot a finished job drew its material from (-1: none)
};

// Job numbers count only started orders, so they can differ from order numbers: today's order 8
// has job 4 because orders 4 to 7 never started. R006 finished a job two days ago while its order
// from the day before was still running, which shows a machine with several jobs at once. Today's
// order 9 has quantity 0, the case where a progress percentage would divide by zero.
inline constexpr Order kOrders[] = {
    {-3, 1, "PR20", "R006", "FG1007", 6000, "2", "1", 1, false, 1, "08:00", "", 2350, 12, 0, "E1006", -1},
    {-3, 2, "PR10", "R003", "FG1004", 600, "3", "1", 1, false, 2, "08:20", "18:30", 585, 15, 610, "E1007", 3},
    // A full finished day two days ago, for the shift analysis: every machine of the terminal's
    // lines worked, stopped and made defects.
    {-2, 1, "PR10", "R001", "FG1006", 500, "3", "1", 1, false, 1, "08:00", "12:10", 480, 12, 250, "E1003", -1},
    {-2, 2, "PR10", "R001", "FG1006", 700, "3", "1", 1, false, 2, "13:00", "19:30", 610, 9, 390, "E1003", -1},
    {-2, 3, "PR10", "R002", "FG1003", 1200, "3", "1", 1, false, 3, "08:30", "19:40", 1180, 22, 670, "E1005", -1},
    {-2, 4, "PR10", "R003", "FG1003", 1000, "3", "1", 1, false, 4, "08:00", "18:00", 950, 14, 600, "E1007", -1},
    {-2, 5, "PR20", "R004", "FG1007", 3300, "3", "1", 1, false, 5, "08:00", "19:50", 3200, 18, 710, "E1004", -1},
    {-2, 6, "PR20", "R006", "FG1007", 2700, "3", "1", 1, false, 6, "08:20", "17:30", 2600, 10, 550, "E1006", -1},
    {-2, 7, "PR30", "R007", "FG1002", 540, "3", "1", 3, false, 7, "09:00", "17:00", 520, 6, 480, "E1008", -1},
    {-2, 8, "PR40", "R008", "FG1001", 420, "3", "1", 2, false, 8, "09:00", "18:30", 400, 15, 570, "E1007", -1},
    {-2, 9, "PR20", "R004", "FG1008", 1250, "3", "0", 1, false, 9, "20:10", "23:50", 1200, 6, 220, "E1004", -1},
    {-2, 10, "PR10", "R002", "FG1003", 400, "3", "0", 1, false, 10, "20:30", "23:55", 380, 7, 205, "E1006", -1},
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
    // The order's number, not its job number: the defect of today's R017 job is listed under 8,
    // although that job is number 4.
    int orderNumber;
    const char* code;
    // For downtime it has to match the times: 09:40 to 10:05 is 25.
    int qty;           // defects: pieces; downtime: minutes
    const char* start; // downtime only
    const char* end;
};
// Each code is one that the order's process allows in kProcessDefects; for example, the R008
// painting job uses BD09 and BD10 from the PR40 list.
inline constexpr JobEvent kJobDefects[] = {
    {-2, 1, "BD02", 7, nullptr, nullptr},  {-2, 1, "BD05", 5, nullptr, nullptr}, {-2, 2, "BD02", 4, nullptr, nullptr},
    {-2, 2, "BD13", 5, nullptr, nullptr},  {-2, 3, "BD01", 9, nullptr, nullptr}, {-2, 3, "BD03", 8, nullptr, nullptr},
    {-2, 3, "BD04", 5, nullptr, nullptr},  {-2, 4, "BD01", 6, nullptr, nullptr}, {-2, 4, "BD05", 5, nullptr, nullptr},
    {-2, 4, "BD10", 3, nullptr, nullptr},  {-2, 5, "BD05", 8, nullptr, nullptr}, {-2, 5, "BD07", 6, nullptr, nullptr},
    {-2, 5, "BD11", 4, nullptr, nullptr},  {-2, 6, "BD07", 6, nullptr, nullptr}, {-2, 6, "BD08", 4, nullptr, nullptr},
    {-2, 7, "BD12", 4, nullptr, nullptr},  {-2, 7, "BD07", 2, nullptr, nullptr}, {-2, 8, "BD09", 9, nullptr, nullptr},
    {-2, 8, "BD10", 6, nullptr, nullptr},  {-2, 9, "BD05", 6, nullptr, nullptr}, {-2, 10, "BD01", 4, nullptr, nullptr},
    {-2, 10, "BD04", 3, nullptr, nullptr},
    {-3, 1, "BD05", 12, nullptr, nullptr}, {-3, 2, "BD01", 9, nullptr, nullptr}, {-3, 2, "BD11", 6, nullptr, nullptr},
    {-1, 1, "BD01", 5, nullptr, nullptr},  {-1, 1, "BD05", 3, nullptr, nullptr}, {-1, 2, "BD07", 6, nullptr, nullptr},
    {-1, 2, "BD08", 4, nullptr, nullptr},  {-1, 3, "BD03", 4, nullptr, nullptr}, {0, 1, "BD02", 6, nullptr, nullptr},
    {0, 1, "BD06", 4, nullptr, nullptr},   {0, 2, "BD04", 3, nullptr, nullptr},  {0, 8, "BD01", 1, nullptr, nullptr},
};
// Each stop lies within the working time of its job and ends on the same day, so a new row should
// respect the start and end in kOrders. Orders that were never started have none.
inline constexpr JobEvent kJobDowntimes[] = {
    {-2, 1, "BG07", 20, "08:00", "08:20"},  {-2, 1, "BG01", 25, "09:40", "10:05"},  {-2, 2, "BG03", 40, "15:10", "15:50"},
    {-2, 3, "BG02", 35, "10:30", "11:05"},  {-2, 3, "BG05", 20, "14:00", "14:20"},  {-2, 3, "BG01", 15, "17:30", "17:45"},
    {-2, 4, "BG01", 50, "12:00", "12:50"},  {-2, 4, "BG06", 30, "16:00", "16:30"},  {-2, 5, "BG04", 45, "11:00", "11:45"},
    {-2, 5, "BG02", 55, "15:20", "16:15"},  {-2, 6, "BG02", 20, "10:10", "10:30"},  {-2, 7, "BG03", 25, "13:30", "13:55"},
    {-2, 8, "BG04", 30, "11:30", "12:00"},  {-2, 8, "BG02", 65, "14:40", "15:45"},  {-2, 9, "BG07", 15, "20:10", "20:25"},
    {-2, 10, "BG03", 30, "22:00", "22:30"},
    {-3, 1, "BG06", 60, "13:00", "14:00"}, {-1, 1, "BG01", 40, "10:10", "10:50"}, {-1, 2, "BG02", 25, "22:00", "22:25"},
    {0, 1, "BG07", 15, "06:00", "06:15"},  {0, 2, "BG07", 15, "08:10", "08:25"},
};

// ---- Moulding conditions ---------------------------------------------------------------------------

// Settings and readings another system recorded for an order's job on one day. Columns it left
// out stay NULL.
struct MouldConditionValue {
    // Used as a database column name, so it must match the schema's spelling exactly.
    const char* column;
    double value;
};
// Today's order 002 on 사출기 2호기 (the bumper cover SF2001): the day shift's settings and its
// first reading; no fifth speed, no night shift and no conveyor count yet.
inline constexpr int kMouldConditionDay = 0;
// Together with kMouldConditionDay this picks the row of kOrders; it is the same order that
// carries the saved inspection.
inline constexpr int kMouldConditionOrder = 2;
// The 123 in shot_ju1 equals the order's output so far, 120 good and 3 bad pieces, so it should
// change along with those counts.
inline constexpr MouldConditionValue kMouldConditions[] = {
    {"cylinder1", 230}, {"cylinder2", 225},  {"cylinder3", 220}, {"cylinder4", 210}, {"cylinder5", 8.5},
    {"sacul1", 110},    {"sacul2", 95},      {"sacul3", 80},     {"sacul4", 60},     {"sacul5", 45},
    {"speed1", 65},     {"speed2", 50},      {"speed3", 35},     {"speed4", 20},     {"mm1", 180},
    {"mm2", 140},       {"mm3", 95},         {"mm4", 40},        {"mm5", 5},         {"time_s_ju", 6.5},
    {"time_n_ju", 18},  {"time_h_ju", 32.5}, {"shot_ju1", 123},  {"gadong_ju1", 65},
};

} // namespace demoplant
