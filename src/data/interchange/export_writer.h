#pragma once

#include "data/interchange/interchange_repository.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace export_writer {

struct ExportResult {
    QStringList files;
    int items = 0;
    int spaces = 0;
};

// One VCALENDAR holding the space's items.
[[nodiscard]] QByteArray calendarText(const ExportedSpace& space);

// Writes `spaces` as iCalendar. `output` names a folder (it exists, or ends with "/"): one CODE.ics per
// space in it; anything else is one file holding every space's calendar. `progress` hears after each space.
// Each file is replaced whole or not at all. Throws DataError when a file cannot be written.
[[nodiscard]] ExportResult write(const QList<ExportedSpace>& spaces, const QString& output,
                                 const std::function<void(int done, int total)>& progress = {});

} // namespace export_writer
