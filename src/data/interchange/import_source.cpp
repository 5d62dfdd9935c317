/*
 * Turns iCalendar and Taskwarrior files into ImportSource values: one calendar per target space,
 * each holding its task records, plus messages about what was left out. readFiles calls readFile
 * per path, which picks readIcalendar or readTaskwarrior from the first bytes of the content. Both
 * readers build a flat list of records and pass it to arrange, which removes duplicate UIDs, folds
 * list entries into their lists and orders the rest for the import. Content that cannot be read
 * raises FormatError, and one bad task rejects its whole file; what is merely unsupported lands in
 * `skipped` or `unknownProperties`. After all files are read, readFiles may rename calendars that
 * brought no name of their own.
 */
#include "data/interchange/import_source.h"

#include "data/interchange/ical_mapping.h"
#include "data/models/items/task_priority.h"
#include "data/models/items/task_status.h"
#include "data/serializers/recurrence_serializer.h"
#include "foundation/translated_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cstring>
#include <libical/ical.h>
#include <nlohmann/json.hpp>

namespace import_source {

namespace {

// libical reads its input line by line through this.
struct LineSource {
    // Both pointers borrow the caller's buffer, which must outlive the parse. `pos` moves forward
    // with each call of nextLine; `end` is one past the last byte, so the data needs no
    // terminating null.
    const char* pos;
    const char* end;
};

// Copies up to and including the next newline, but at most size - 1 bytes to leave room for the
// terminator. A longer line is handed over in pieces: "AB\nCD" with size 3 comes out as "AB",
// "\n", "CD", then null. Null tells the parser that the input has ended.
char* nextLine(char* out, size_t size, void* data)
{
    auto* source = static_cast<LineSource*>(data);
    // With a size below 2 there is no room for a byte besides the terminator, so `pos` could not
    // move and the parser would never reach the end.
    if (source->pos >= source->end || size < 2)
        return nullptr;
    const char* newline = static_cast<const char*>(std::memchr(source->pos, '\n', source->end - source->pos));
    const char* stop = newline ? newline + 1 : source->end;
    size_t n = static_cast<size_t>(stop - source->pos);
    if (n > size - 1)
        n = size - 1;
    std::memcpy(out, source->pos, n);
    out[n] = '\0';
    // Advance by what was copied, not by the line's length, so that the rest of a cut line comes
    // with the next call.
    source->pos += n;
    return out;
}

// The line number of every "BEGIN:{name}" in the file, in order: libical keeps components in file
// order, so the n-th VTODO it gives is the n-th of these.
QList<int> beginLines(const QByteArray& bytes, const QByteArray& name)
{
    QList<int> lines;
    int line = 1;
    qsizetype start = 0;
    // Lines are upper-cased before the comparison, so `name` must be given in capitals. The whole
    // trimmed line has to match, which also takes care of the CR of a CRLF line end.
    const QByteArray wanted = QByteArrayLiteral("BEGIN:") + name;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (bytes.mid(start, end - start).trimmed().toUpper() == wanted)
            lines << line;
        // Counted for each line, matching or not, so the numbers are those an editor shows:
        // "A\nBEGIN:VTODO" gives 2.
        ++line;
        start = end + 1;
    }
    return lines;
}

// Calendars nest a few levels (VCALENDAR, VTODO, VALARM). libical frees components recursively, so a
// file nested thousands deep would exhaust the stack: it is refused before libical reads it.
constexpr int kMaxNesting = 8;

// Counts BEGIN and END lines without matching their names. Eight open components pass; the ninth
// BEGIN throws with its line number.
void checkNesting(const QByteArray& bytes, const QString& fileName)
{
    int depth = 0;
    int line = 1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // The keyword stands at the start of the line, so 64 bytes are enough and a very long line
        // is not copied in full.
        const QByteArray text = bytes.mid(start, std::min<qsizetype>(end - start, 64)).trimmed().toUpper();
        if (text.startsWith("BEGIN:") && ++depth > kMaxNesting)
            throw FormatError(InterchangeTexts::tr("%1 line %2: components nested more than %3 deep")
                                  .arg(fileName)
                                  .arg(line)
                                  .arg(kMaxNesting));
        // Clamped at zero: stray END lines would otherwise push the depth below zero and let later
        // components nest deeper than the limit.
        if (text.startsWith("END:"))
            depth = std::max(0, depth - 1);
        ++line;
        start = end + 1;
    }
}

// Drops only the last suffix: "work.2024.ics" becomes "work.2024". A name such as ".ics" leaves
// nothing, hence the fallback text.
QString baseName(const QString& fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    return base.isEmpty() ? InterchangeTexts::tr("Imported") : base;
}

// libical files all X- properties under one kind, so the name has to be compared here, ignoring
// case. The first match wins, and xPropertyText undoes the percent-encoding our export may have
// applied. A missing property and a blank one both give an empty string.
QString xCalendarValue(icalcomponent* calendar, const char* name)
{
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return ical_mapping::xPropertyText(p).trimmed();
    }
    return {};
}

// Puts the entries under their lists and the records in an order where every parent comes before its
// children. A parent that is not in the file stays named: the import looks for it among stored items.
QList<TodoRecord> arrange(QList<TodoRecord> records, QStringList& skipped)
{
    QHash<QString, qsizetype> index;
    QList<TodoRecord> unique;
    for (TodoRecord& r : records) {
        // The first record with a UID wins; later ones are reported and dropped, since parents and
        // lists are looked up by UID below.
        if (index.contains(r.uid)) {
            skipped << InterchangeTexts::tr("%1: a second task with the same UID was skipped").arg(r.origin);
            continue;
        }
        // The UID must be stored before the record is moved from on the next line; the same holds
        // for `itemIndex` further down.
        index.insert(r.uid, unique.size());
        unique.append(std::move(r));
    }
    // All list UIDs are collected before any record is sorted, because an entry may stand before
    // its list in the file.
    QSet<QString> listUids;
    for (const TodoRecord& r : unique) {
        if (r.itemType == QLatin1String(ItemListItem::itemType))
            listUids.insert(r.uid);
    }
    QList<TodoRecord> items;
    QHash<QString, qsizetype> itemIndex;
    QList<TodoRecord> entries;
    for (TodoRecord& r : unique) {
        // A plain child task of a list becomes an entry too, even when it does not look like the
        // entries we write ourselves.
        const bool underList = r.parentUid && listUids.contains(*r.parentUid);
        if (ical_mapping::isListEntry(r) || underList) {
            entries.append(std::move(r));
            continue;
        }
        itemIndex.insert(r.uid, items.size());
        items.append(std::move(r));
    }
    for (TodoRecord& entry : entries) {
        const auto list = entry.parentUid ? itemIndex.find(*entry.parentUid) : itemIndex.end();
        if (list == itemIndex.end() || items[*list].itemType != QLatin1String(ItemListItem::itemType)) {
            skipped << InterchangeTexts::tr("%1: a list entry whose list is not in the file was skipped")
                           .arg(entry.origin);
            continue;
        }
        // A record without a prepared entry is reduced to UID, title, done or not, and its two
        // timestamps; any status other than "done" counts as not done. Otherwise the prepared
        // entry is taken with its own sort order.
        TodoEntry e =
            entry.entries.isEmpty()
                ? TodoEntry{entry.uid, entry.common.title,     entry.common.status == QLatin1String("done"),
                            0,         entry.common.createdAt, entry.common.updatedAt}
                : entry.entries.first();
        // Without an order of its own the entry goes behind those already added: the third such
        // child of a list gets 2, which keeps the file's order.
        if (entry.entries.isEmpty())
            e.sortOrder = items[*list].entries.size();
        items[*list].entries.append(e);
    }
    for (TodoRecord& list : items)
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [](const TodoEntry& a, const TodoEntry& b) { return a.sortOrder < b.sortOrder; });

    // Parents first: a depth-first walk from every record whose parent is not among them.
    QHash<QString, QList<qsizetype>> children;
    QList<qsizetype> roots;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A parent outside `itemIndex` makes the record a root, but its parentUid is left in
        // place.
        const auto& parent = items[i].parentUid;
        if (parent && itemIndex.contains(*parent) && *parent != items[i].uid)
            children[*parent].append(i);
        else
            roots.append(i);
    }
    QList<TodoRecord> ordered;
    QSet<qsizetype> placed;
    // Marking the record as placed before visiting its children is what ends the walk in a loop of
    // parents.
    std::function<void(qsizetype)> visit = [&](qsizetype i) {
        if (placed.contains(i))
            return;
        placed.insert(i);
        ordered.append(items[i]);
        for (const qsizetype child : children.value(items[i].uid))
            visit(child);
    };
    for (const qsizetype root : roots)
        visit(root);
    // What is left sits in a cycle of parents: it comes in at the top level.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!placed.contains(i)) {
            skipped << InterchangeTexts::tr("%1: its parents form a loop; imported at the top level")
                           .arg(items[i].origin);
            // The parent must be cleared before the visit, because visit copies the record into
            // the result. With A under B and B under A, neither is a root: A loses its parent and
            // is placed, B follows as its child and still names A, and only A is reported.
            items[i].parentUid.reset();
            visit(i);
        }
    }
    return ordered;
}

// ---- Taskwarrior ----

std::optional<QDateTime> taskwarriorDate(const nlohmann::json& task, const char* key, const QString& origin)
{
    // A missing or null field is simply no date. Anything else that cannot be read as a date
    // throws, which stops the import of the file.
    const auto it = task.find(key);
    if (it == task.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw FormatError(QStringLiteral("%1: \"%2\" is not a date").arg(origin, QLatin1String(key)));
    const QString text = QString::fromStdString(it->get<std::string>());
    // The quoted 'Z' is matched as a plain letter, so the result does not yet know that it is UTC.
    QDateTime at = QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (!at.isValid())
        at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid())
        throw FormatError(
            QStringLiteral("%1: \"%2\" value %3 is not a date").arg(origin, QLatin1String(key), text));
    // This keeps the clock digits and only marks them as UTC; the conversion happens at the
    // return. "20240301T120000Z" is read as 12:00, marked as 12:00 UTC and returned as 14:00 in a
    // zone two hours ahead.
    at.setTimeSpec(Qt::UTC);
    // Same limits as for iCalendar dates. The year is tested in UTC, before the change to local
    // time.
    if (at.date().year() < ical_mapping::kFirstYear || at.date().year() > ical_mapping::kLastYear)
        throw FormatError(QStringLiteral("%1: \"%2\" value %3 is out of range (years %4 to %5)")
                              .arg(origin, QLatin1String(key), text)
                              .arg(ical_mapping::kFirstYear)
                              .arg(ical_mapping::kLastYear));
    return at.toLocalTime();
}

// A field of another type counts as missing, so a numeric uuid is treated like no uuid at all.
QString textField(const nlohmann::json& task, const char* key)
{
    const auto it = task.find(key);
    return it != task.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Taskwarrior's period names as our recurrence, anchored on the due day.
std::optional<Recurrence> taskwarriorRecurrence(const QString& recur, const std::optional<QDateTime>& due)
{
    const QString r = recur.trimmed().toLower();
    const QDate day = due ? due->date() : QDate();
    // Splits a counted period into number and unit: "2w" gives 2 and "w", "3 months" gives 3 and
    // "months". A word such as "weekly" does not match and keeps n = 1 with the whole word as
    // unit.
    static const QRegularExpression counted(QStringLiteral(
        "^(\\d+)\\s*(d|day|days|w|wk|wks|week|weeks|mo|mos|month|months|y|yr|yrs|year|years)$"));
    int n = 1;
    QString unit = r;
    if (const auto m = counted.match(r); m.hasMatch()) {
        n = m.captured(1).toInt();
        unit = m.captured(2);
    }
    // toInt returns 0 for a number too large for an int, so such a count is refused here as well.
    if (n < 1 || n > 1000)
        return std::nullopt;
    if (unit == QLatin1String("daily") || unit.startsWith(QLatin1Char('d')))
        return DailyRecurrence{n};
    // Must come before the test for a leading "w" below, which would turn "weekdays" into an
    // ordinary weekly repeat.
    if (unit == QLatin1String("weekdays"))
        return WeeklyRecurrence{
            1, {Weekday::monday, Weekday::tuesday, Weekday::wednesday, Weekday::thursday, Weekday::friday}};
    // Without a due date the weekday set stays empty; the weekly repeat is still returned.
    const auto weekdays = [&] { return day.isValid() ? WeekdaySet{weekdayOf(day)} : WeekdaySet{}; };
    if (unit == QLatin1String("weekly") || unit.startsWith(QLatin1Char('w')))
        return WeeklyRecurrence{n, weekdays()};
    if (unit == QLatin1String("biweekly") || unit == QLatin1String("fortnight"))
        return WeeklyRecurrence{2, weekdays()};
    // The repeats below take their day of the month from the due date and cannot be built without
    // one. Daily and weekly ones have already returned.
    if (!day.isValid())
        return std::nullopt;
    if (unit == QLatin1String("monthly") || unit.startsWith(QLatin1String("mo")))
        return MonthlyRecurrence{n, DayOfMonth{day.day()}};
    if (unit == QLatin1String("quarterly"))
        return MonthlyRecurrence{3, DayOfMonth{day.day()}};
    // The yearly recurrence is built from month and day alone, with no interval, so "2y" falls
    // through to none and the caller reports the repeat as dropped.
    if ((unit == QLatin1String("yearly") || unit == QLatin1String("annual") ||
         unit.startsWith(QLatin1Char('y'))) &&
        n == 1)
        return YearlyRecurrence{day.month(), DayOfMonth{day.day()}};
    return std::nullopt;
}

// Fields listed here are not reported as unknown, whether they are read or deliberately ignored. A
// field that readTaskwarrior starts to read belongs in this set too, or it would be both imported
// and reported.
const QSet<QString>& mappedTaskwarriorFields()
{
    static const QSet<QString> fields{
        QStringLiteral("uuid"), QStringLiteral("description"), QStringLiteral("status"),
        QStringLiteral("entry"), QStringLiteral("modified"), QStringLiteral("end"), QStringLiteral("due"),
        QStringLiteral("project"), QStringLiteral("tags"), QStringLiteral("annotations"),
        QStringLiteral("priority"), QStringLiteral("depends"), QStringLiteral("start"),
        QStringLiteral("recur"), QStringLiteral("parent"),
        // Taskwarrior's own bookkeeping: the working-set number, the computed urgency, recurrence masks.
        QStringLiteral("id"), QStringLiteral("urgency"), QStringLiteral("mask"), QStringLiteral("imask"),
        QStringLiteral("rtype")};
    return fields;
}

} // namespace

// Checks the raw bytes, lets libical parse them, then walks the calendars and reads each VTODO
// directly below them. A FormatError from readTodo is not caught, so one unreadable task rejects
// the file.
ImportSource readIcalendar(const QByteArray& bytes, const QString& fileName)
{
    ImportSource source;
    source.fileName = fileName;
    source.format = ImportSource::Format::iCalendar;
    // nextLine hands out null-terminated strings, so a null byte inside a line would cut it short
    // there.
    if (bytes.contains('\0'))
        throw FormatError(
            InterchangeTexts::tr("%1 is not an iCalendar file (it holds binary data)").arg(fileName));

    checkNesting(bytes, fileName);
    icalparser* parser = icalparser_new();
    // The parser passes this address back to nextLine as `data`. It must be set before the parse
    // and stay alive until it returns.
    LineSource lines{bytes.constData(), bytes.constData() + bytes.size()};
    icalparser_set_gen_data(parser, &lines);
    ical_mapping::ComponentPtr root(icalparser_parse(parser, &nextLine));
    icalparser_free(parser);
    if (!root)
        throw FormatError(
            InterchangeTexts::tr("%1 is not an iCalendar file (libical found no calendar in it)")
                .arg(fileName));

    // These pointers are borrowed from `root`, which must live until the last calendar has been
    // read. libical returns a lone VCALENDAR as the root itself and puts several top-level
    // components under an XROOT.
    QList<icalcomponent*> calendars;
    const icalcomponent_kind rootKind = icalcomponent_isa(root.get());
    if (rootKind == ICAL_VCALENDAR_COMPONENT) {
        calendars << root.get();
    } else if (rootKind == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars << c;
    }
    if (calendars.isEmpty())
        throw FormatError(InterchangeTexts::tr("%1 is not an iCalendar file (no VCALENDAR)").arg(fileName));

    const QList<int> todoLines = beginLines(bytes, "VTODO");
    qsizetype todoNumber = 0;
    int events = 0;
    int journals = 0;
    int others = 0;
    ical_mapping::ReadNotes notes;
    for (icalcomponent* calendar : calendars) {
        ImportCalendar target;
        target.spaceCode = xCalendarValue(calendar, "X-ORVANTI-SPACE-CODE");
        target.spaceName = xCalendarValue(calendar, "X-WR-CALNAME");
        // Without a name the calendar is called after the file. A space code alone still counts as
        // named, which keeps readFiles from replacing that name with the folder's.
        if (target.spaceName.isEmpty()) {
            target.spaceName = baseName(fileName);
            target.named = !target.spaceCode.isEmpty();
        }
        QList<TodoRecord> records;
        // libical keeps the position of this walk inside `calendar`, so the loop body must not
        // start another walk over the components of the same calendar.
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            switch (icalcomponent_isa(c)) {
            case ICAL_VTODO_COMPONENT: {
                const QString origin =
                    todoNumber < todoLines.size()
                        ? InterchangeTexts::tr("%1 line %2").arg(fileName).arg(todoLines[todoNumber])
                        : InterchangeTexts::tr("%1 task %2").arg(fileName).arg(todoNumber + 1);
                ++todoNumber;
                records << ical_mapping::readTodo(c, origin, notes);
                break;
            }
            case ICAL_VEVENT_COMPONENT:
                ++events;
                break;
            case ICAL_VJOURNAL_COMPONENT:
                ++journals;
                break;
            // Time zones are supporting data for the dates, so they are not counted among the
            // skipped components.
            case ICAL_VTIMEZONE_COMPONENT:
                break;
            default:
                ++others;
                break;
            }
        }
        // Runs per calendar: duplicates are detected, and parents and lists found, only within the
        // same calendar.
        target.records = arrange(std::move(records), source.skipped);
        source.calendars << target;
    }
    // Each summary is put in front of the messages so far, so the final order is others, journals,
    // events, then the messages about single tasks.
    if (events)
        source.skipped.prepend(
            InterchangeTexts::tr("%n event(s) (VEVENT) skipped: only tasks are imported", nullptr, events));
    if (journals)
        source.skipped.prepend(InterchangeTexts::tr(
            "%n journal entry(s) (VJOURNAL) skipped: only tasks are imported", nullptr, journals));
    if (others)
        source.skipped.prepend(InterchangeTexts::tr("%1 other calendar components skipped").arg(others));
    source.skipped << notes.dropped;
    source.unknownProperties = notes.unknownProperties;
    return source;
}

// Accepts an array of tasks, a single task object, or one object per line. Records are grouped by
// top project first; dependencies are turned into parents only after all tasks are known, and
// arrange runs last because it needs those parents.
ImportSource readTaskwarrior(const QByteArray& bytes, const QString& fileName)
{
    ImportSource source;
    source.fileName = fileName;
    source.format = ImportSource::Format::taskwarrior;
    nlohmann::json tasks;
    try {
        tasks = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const nlohmann::json::parse_error& e) {
        // Older versions write one task per line.
        tasks = nlohmann::json::array();
        int line = 0;
        // Two objects on two lines fail as one document, because text follows the first value, and
        // are then parsed one by one. Blank lines are skipped but still counted, so the reported
        // number fits the file.
        for (const QByteArray& text : bytes.split('\n')) {
            ++line;
            if (text.trimmed().isEmpty())
                continue;
            try {
                tasks.push_back(nlohmann::json::parse(text.constData(), text.constData() + text.size()));
            } catch (const nlohmann::json::parse_error& lineError) {
                throw FormatError(InterchangeTexts::tr("%1 is not a Taskwarrior export: line %2: %3")
                                      .arg(fileName)
                                      .arg(line)
                                      .arg(QString::fromUtf8(lineError.what())));
            }
        }
    }
    // A file with a single task on one line parses at the first attempt as an object, not as an
    // array.
    if (tasks.is_object())
        tasks = nlohmann::json::array({tasks});
    if (!tasks.is_array())
        throw FormatError(
            InterchangeTexts::tr("%1 is not a Taskwarrior export (no list of tasks)").arg(fileName));

    // A QMap keeps its keys sorted, so the calendars come out in order of project name, with tasks
    // without a project first.
    QMap<QString, QList<TodoRecord>> byProject;
    QHash<QString, QString> projectOf;
    QHash<QString, QStringList> dependsOf;
    int instances = 0;
    int number = 0;
    for (const nlohmann::json& task : tasks) {
        ++number;
        const QString origin = InterchangeTexts::tr("%1 record %2").arg(fileName).arg(number);
        if (!task.is_object())
            throw FormatError(InterchangeTexts::tr("%1: not a task object").arg(origin));
        TodoRecord record;
        record.uid = textField(task, "uuid").trimmed();
        if (record.uid.isEmpty())
            throw FormatError(InterchangeTexts::tr("%1: the task has no uuid").arg(origin));
        record.origin = InterchangeTexts::tr("%1 (uuid %2)").arg(origin, record.uid);
        record.common.title = textField(task, "description").trimmed();
        if (record.common.title.isEmpty())
            throw FormatError(
                InterchangeTexts::tr("%1: the task has no description (title)").arg(record.origin));
        const QString status = textField(task, "status");
        // A pending task made from a repeating one: the repeating task itself is imported once.
        if (!textField(task, "parent").isEmpty() && status != QLatin1String("recurring")) {
            // Left before the dates are read, so a bad date in an occurrence does not stop the
            // import. Its dependencies and unknown fields are not recorded either.
            ++instances;
            continue;
        }
        record.common.dueBy = taskwarriorDate(task, "due", record.origin);
        record.common.createdAt = taskwarriorDate(task, "entry", record.origin).value_or(QDateTime());
        record.common.updatedAt = taskwarriorDate(task, "modified", record.origin).value_or(QDateTime());
        const std::optional<QDateTime> end = taskwarriorDate(task, "end", record.origin);
        const std::optional<QDateTime> start = taskwarriorDate(task, "start", record.origin);
        TaskStatus ts = TaskStatus::todo;
        if (status == QLatin1String("completed"))
            ts = TaskStatus::done;
        else if (status == QLatin1String("deleted"))
            ts = TaskStatus::cancelled;
        else if (start)
            ts = TaskStatus::inProgress;
        // The end date only stands in for a missing modification date; a completion date is not
        // stored separately.
        if (end && !record.common.updatedAt.isValid())
            record.common.updatedAt = *end;
        // The exact status goes into the details, and the general item status is derived from it,
        // so the two agree.
        record.details["taskStatus"] = taskStatusName(ts).toStdString();
        record.common.status = spaceItemStatusName(taskStatusItemStatus(ts));
        const QString priority = textField(task, "priority");
        if (priority == QLatin1String("H"))
            record.common.priority = encodeTaskPriority(TaskPriority::high);
        else if (priority == QLatin1String("M"))
            record.common.priority = encodeTaskPriority(TaskPriority::medium);
        else if (priority == QLatin1String("L"))
            record.common.priority = encodeTaskPriority(TaskPriority::low);
        // A repeat that cannot be expressed is reported, and the task is imported without it.
        if (const QString recur = textField(task, "recur"); !recur.isEmpty()) {
            if (const auto recurrence = taskwarriorRecurrence(recur, record.common.dueBy))
                record.details["recurrence"] = recurrenceToJson(*recurrence).toStdString();
            else
                source.skipped << QStringLiteral("%1: repeat \"%2\" dropped: not one our repeats can say")
                                      .arg(record.origin, recur);
        }
        if (const auto tags = task.find("tags"); tags != task.end() && tags->is_array()) {
            for (const auto& tag : *tags) {
                if (tag.is_string())
                    record.labels << QString::fromStdString(tag.get<std::string>());
            }
        }
        if (const auto notes = task.find("annotations"); notes != task.end() && notes->is_array()) {
            for (const auto& note : *notes) {
                if (!note.is_object())
                    continue;
                TodoComment comment;
                comment.body = textField(note, "description");
                comment.createdAt = taskwarriorDate(note, "entry", record.origin).value_or(QDateTime());
                if (!comment.body.trimmed().isEmpty())
                    record.comments << comment;
            }
        }
        // The ids come as an array or as one comma-separated string. Spaces around them are
        // trimmed later, when the links are turned round.
        if (const auto depends = task.find("depends"); depends != task.end()) {
            QStringList ids;
            if (depends->is_array()) {
                for (const auto& id : *depends) {
                    if (id.is_string())
                        ids << QString::fromStdString(id.get<std::string>());
                }
            } else if (depends->is_string()) {
                ids = QString::fromStdString(depends->get<std::string>())
                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
            }
            dependsOf.insert(record.uid, ids);
        }
        // Counts how many imported tasks carry each field that is not mapped.
        for (auto it = task.begin(); it != task.end(); ++it) {
            const QString key = QString::fromStdString(it.key());
            if (!mappedTaskwarriorFields().contains(key))
                source.unknownProperties[key] += 1;
        }
        // The top project is the space; a sub-project stays as a label.
        const QString project = textField(task, "project").trimmed();
        // "home.garden.roses" goes to the space "home" and gets the full path as a label; plain
        // "home" gets no label.
        const QString space = project.section(QLatin1Char('.'), 0, 0);
        if (project.contains(QLatin1Char('.')))
            record.labels << project;
        projectOf.insert(record.uid, space);
        byProject[space].append(record);
    }

    // A task that others depend on is a step of them: with exactly one dependent in the same project it
    // becomes that task's subtask.
    QHash<QString, QStringList> dependents;
    // Turns the links round: if A depends on B, `dependents` of B holds A, and B becomes the
    // subtask of A.
    for (auto it = dependsOf.cbegin(); it != dependsOf.cend(); ++it) {
        for (const QString& id : it.value())
            dependents[id.trimmed()].append(it.key());
    }
    for (auto& records : byProject) {
        for (TodoRecord& record : records) {
            const QStringList parents = dependents.value(record.uid);
            if (parents.isEmpty())
                continue;
            // Projects are compared by their top part, so tasks of "home.garden" and
            // "home.kitchen" can still be nested. In the other cases the task is imported without
            // a parent and the reason is reported.
            if (parents.size() == 1 && projectOf.value(parents.first()) == projectOf.value(record.uid))
                record.parentUid = parents.first();
            else
                source.skipped << InterchangeTexts::tr("%1: dependency kept as no subtask (%2)")
                                      .arg(record.origin,
                                           parents.size() == 1
                                               ? InterchangeTexts::tr("its dependent is in another project")
                                               : InterchangeTexts::tr("several tasks depend on it"));
        }
    }
    if (instances)
        source.skipped.prepend(InterchangeTexts::tr(
            "%n occurrence(s) of repeating tasks skipped: each repeating task is imported once", nullptr,
            instances));
    for (auto it = byProject.begin(); it != byProject.end(); ++it) {
        ImportCalendar calendar;
        calendar.spaceName = it.key().isEmpty() ? baseName(fileName) : it.key();
        // Tasks without a project get the file's name, which readFiles may still replace because
        // `named` is false.
        calendar.named = !it.key().isEmpty();
        calendar.records = arrange(it.value(), source.skipped);
        source.calendars << calendar;
    }
    return source;
}

// The format is chosen by content, not by file suffix. Size is checked before anything is loaded,
// and the readers receive the file name without its folder for their messages.
ImportSource readFile(const QString& path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.exists())
        throw FormatError(InterchangeTexts::tr("%1 does not exist").arg(path));
    if (file.size() > kMaxFileBytes)
        throw FormatError(InterchangeTexts::tr("%1 is too large to import (%2 MB; at most %3 MB)")
                              .arg(name)
                              .arg(file.size() / (1024 * 1024))
                              .arg(kMaxFileBytes / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly))
        throw FormatError(InterchangeTexts::tr("Could not read %1: %2").arg(path, file.errorString()));
    // Asks for one byte more than allowed: getting it proves the file is over the limit even if it
    // grew after the first check or its size was not reported.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        throw FormatError(InterchangeTexts::tr("%1 is too large to import (at most %2 MB)")
                              .arg(name)
                              .arg(kMaxFileBytes / (1024 * 1024)));
    // A short copy used only to recognize the format; leading blanks and a UTF-8 byte order mark
    // are removed from it, while the readers get the bytes unchanged.
    QByteArray start = bytes.left(64).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3);
    if (start.toUpper().startsWith("BEGIN:VCALENDAR"))
        return readIcalendar(bytes, name);
    if (start.startsWith('[') || start.startsWith('{'))
        return readTaskwarrior(bytes, name);
    throw FormatError(
        InterchangeTexts::tr("%1 is neither an iCalendar file (.ics) nor a Taskwarrior export (JSON)")
            .arg(name));
}

// Two passes are needed, because whether a calendar keeps its file's name depends on the other
// files of its folder. A FormatError from any file ends the call without a result.
QList<ImportSource> readFiles(const QStringList& paths)
{
    QList<ImportSource> sources;
    QHash<QString, int> unnamedPerFolder;
    QStringList folders;
    for (const QString& path : paths) {
        sources << readFile(path);
        folders << QFileInfo(path).absolutePath();
        // Counts calendars, not files, so a single file holding two unnamed calendars reaches the
        // threshold by itself.
        for (const ImportCalendar& calendar : sources.last().calendars)
            unnamedPerFolder[folders.last()] += calendar.named ? 0 : 1;
    }
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // With a.ics and b.ics both unnamed in the folder "Tasks", both calendars are called
        // "Tasks"; a single unnamed one keeps its file's name. `folders` and `sources` are filled
        // side by side, so the same index fits both.
        if (unnamedPerFolder.value(folders[i]) < 2)
            continue;
        for (ImportCalendar& calendar : sources[i].calendars) {
            if (!calendar.named)
                calendar.spaceName = QFileInfo(folders[i]).fileName();
        }
    }
    return sources;
}

} // namespace import_source
