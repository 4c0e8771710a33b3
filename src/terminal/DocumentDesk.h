#pragma once

#include <QDesktopServices>
#include <QDir>
#include <QString>
#include <QUrl>

#include <functional>

// Where the terminal puts the files it hands to the operator (spreadsheets under "excel/" in the
// program folder) and how it hands them over. Tests and the screenshot mode replace the opener (they
// record the path instead of starting a program) and print to PDF files instead of a printer.
struct DocumentDesk {
    QString programFolder;
    // Opens a written file with the desktop's default program for its kind; false when none started.
    std::function<bool(const QString& path)> open = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    // Prints go to a PDF file beside the spreadsheet instead of through the print dialog.
    bool printToPdf = false;

    // Relative to the working folder while no program folder is set, never the file system's root.
    QString excelFolder() const { return QDir(programFolder).filePath(QStringLiteral("excel")); }
};
