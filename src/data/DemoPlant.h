#pragma once

#include <QDate>
#include <QString>

class Database;
class ErrorLog;
class Notifier;

struct DemoPlantOptions {
    // The terminal the demo machines are registered to.
    QString terminalIp = QStringLiteral("127.0.0.1");
    // The plant's "today": every date of the demo is counted from it. The system date when not set.
    QDate today;
    // Where the demo draws the pictures of its inspection standards, which the standards then name;
    // empty: nothing is drawn and the standards keep the file server paths a plant stores.
    QString standardsFolder{};
    // Where the demo draws the product pictures of the image board ("<part number>.jpg" of the
    // products made on its machines); empty: none are drawn.
    QString productPicturesFolder{};
};

// A small moulding and pressing plant, the same for the same options (T = today, Y = yesterday):
// - processes PR10 사출, PR20 프레스, PR30 조립, PR40 도장, PR50 검사;
// - machines R001-R009 on the terminal's IP, R017 and R018 on another terminal's IP (R005, R006,
//   R008, R009, R017 and R018 are among those that may run several jobs at once); R001 and R002
//   are shown on the image board of the terminal's IP;
// - finished parts FG1001-FG1008 with moulds and bills of materials over resins, steel, paint and
//   clips; FG1099 belongs to no vehicle model;
// - work orders "yyyymmdd" + 001...: of T-3 one running (R006) and one finished; of Y 001 and 002
//   finished, 003 running (R005, night), 004 not started; of T 001 finished, 002 running (R002,
//   shown on the image board) and 003 running (R008), 004-007 not started (005 without a shift,
//   006 night), 008 running on R017 of the other terminal, 009 with order quantity 0;
// - material lots in stock (a "선진행재고" lot of RM3001 among them), moulds with shot history,
//   inspection standards (with pictures when a folder for them is given) and the saved inspection
//   of today's order 002, this month's production plan, 25 open and 3 finished sales orders;
// - employees E1001-E1008 (passwords upper case, e.g. E1001 / ADMIN1).
// Runs as one transaction.
bool seedDemoPlant(Database& db, const DemoPlantOptions& options);

// Creates a new SQLite file with the schema and the demo plant, the standards' pictures in the folder
// "standards" and the product pictures in the folder "img" beside it unless the options name others.
// An existing file is never touched; a creation that fails leaves no file behind.
bool createDemoDatabase(const QString& sqliteFile, const DemoPlantOptions& options, Notifier& notifier,
                        const ErrorLog& log);
