#pragma once

#include <QString>

// The file server that holds the inspection standards' pictures and the login the terminal connects
// to it with (installation settings StandardsShare, StandardsUser, StandardsPassword). The password
// is shown nowhere and written to no log.
struct StandardsShare {
    QString server; // computer name, or a \\server\share path
    QString user;
    QString password;
};
