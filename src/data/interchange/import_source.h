#pragma once

#include "data/interchange/todo_record.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The items of one calendar or one project, bound for one space.
struct ImportCalendar {
    // The calendar's name, the project, or the file's base name.
    QString spaceName;
    // The space code the file names, when it is one of our exports.
    QString spaceCode;
    // False when the name is only the file's: the file itself named no calendar or project.
    bool named = true;
    // Parents before their children; the entries of a list are inside its record.
    QList<TodoRecord> records;
};

// What one file holds, read without touching the database.
struct ImportSource {
    enum class Format { iCalendar, taskwarrior };

    QString fileName;
    Format format = Format::iCalendar;
    QList<ImportCalendar> calendars;
    // One line each: what was left out and why.
    QStringList skipped;
    // Property or field name -> how many records had it; nobody maps them.
    QMap<QString, int> unknownProperties;
};

namespace import_source {

// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Reads an iCalendar file (one or more VCALENDARs). Throws FormatError with a message that names the
// line or the record when the file cannot be imported as a whole.
[[nodiscard]] ImportSource readIcalendar(const QByteArray& bytes, const QString& fileName);
// Reads Taskwarrior's `task export` JSON (an array of tasks, or one task per line).
[[nodiscard]] ImportSource readTaskwarrior(const QByteArray& bytes, const QString& fileName);
// Reads a file of either kind, told apart by its first characters; refuses files over kMaxFileBytes.
[[nodiscard]] ImportSource readFile(const QString& path);
// Reads each file. Unnamed calendars of several files in one folder (one task per file, the way CalDAV
// clients keep a list) are named after the folder, so they land in one space.
[[nodiscard]] QList<ImportSource> readFiles(const QStringList& paths);

} // namespace import_source
