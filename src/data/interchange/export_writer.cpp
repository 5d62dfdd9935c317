/*
 * Writes spaces as iCalendar text, either one file for each space in a folder or all of them
 * joined in a single file. Both ways build the text with calendarText and store it with saveFile,
 * and both count files, items and spaces into the result.
 */
#include "data/interchange/export_writer.h"

#include "data/database/database_copy.h"
#include "data/interchange/ical_mapping.h"
#include "foundation/errors.h"
#include "foundation/translated_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace export_writer {

namespace {

// An export may sit beside the data file and holds the same data: it is the owner's alone (0600).
void saveFile(const QString& path, const QByteArray& bytes)
{
    // Has to run before the save: QSaveFile takes over the permissions of the file it replaces, so
    // a new file needs one to stand there first.
    database_copy::createPrivateFileIfMissing(path);
    QSaveFile file(path);
    // A short write counts as a failure. Without a commit the temporary file is discarded and the
    // old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw DataError(InterchangeTexts::tr("Could not write %1: %2").arg(path, file.errorString()));
}

int itemCount(const ExportedSpace& space)
{
    return static_cast<int>(space.records.size());
}

} // namespace

QByteArray calendarText(const ExportedSpace& space)
{
    const ical_mapping::ComponentPtr calendar = ical_mapping::newCalendar({space.name, space.code});
    for (const TodoRecord& record : space.records)
        ical_mapping::addTodo(calendar.get(), record);
    return ical_mapping::serialize(calendar.get());
}

ExportResult write(const QList<ExportedSpace>& spaces, const QString& output,
                   const std::function<void(int done, int total)>& progress)
{
    ExportResult result;
    const QFileInfo info(output);
    // "out/" means a folder even before it exists; "out.ics" means a file unless a folder has that
    // name.
    const bool toFolder = info.isDir() || output.endsWith(QLatin1Char('/'));
    const int total = static_cast<int>(spaces.size());
    if (toFolder) {
        if (!QDir().mkpath(output))
            throw DataError(InterchangeTexts::tr("Could not create the folder %1").arg(output));
        int done = 0;
        for (const ExportedSpace& space : spaces) {
            const QString path = QDir(output).filePath(space.code + QStringLiteral(".ics"));
            saveFile(path, calendarText(space));
            result.files << QDir::cleanPath(path);
            result.items += itemCount(space);
            ++result.spaces;
            if (progress)
                progress(++done, total);
        }
        return result;
    }
    QByteArray bytes;
    int done = 0;
    for (const ExportedSpace& space : spaces) {
        // Whole VCALENDAR objects one after another are a valid iCalendar stream, so plain joining
        // is enough.
        bytes += calendarText(space);
        result.items += itemCount(space);
        ++result.spaces;
        if (progress)
            progress(++done, total);
    }
    saveFile(output, bytes);
    result.files << QDir::cleanPath(info.absoluteFilePath());
    return result;
}

} // namespace export_writer
