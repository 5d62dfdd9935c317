/*
 * Maps item records to iCalendar VTODO components and back, using libical. Writing begins with
 * newCalendar, goes on with addTodo, which adds a list's entries itself, and ends with serialize.
 * Reading goes through readTodo, which throws for a task it cannot accept and notes smaller losses
 * in ReadNotes. What standard properties cannot hold travels in X-ORVANTI- properties; for times,
 * priority and status the standard property wins when the two disagree. carryOver uses both
 * directions to put our new values into another program's VTODO while its other properties stay.
 */
#include "data/interchange/ical_mapping.h"

#include "data/models/items/task_priority.h"
#include "data/models/items/task_status.h"
#include "data/serializers/recurrence_serializer.h"
#include "data/serializers/reminder_serializer.h"
#include "foundation/translated_texts.h"

#include <QTimeZone>
#include <libical/ical.h>
#include <nlohmann/json.hpp>

namespace ical_mapping {

namespace {

// Our own properties. Each carries what no standard property can, so an export read back loses nothing.
constexpr const char* kXKind = "X-ORVANTI-KIND"; // item_type, or "listEntry" for an entry of a list
constexpr const char* kXCode = "X-ORVANTI-CODE"; // the item code, e.g. HOME-001
constexpr const char* kXFlag = "X-ORVANTI-FLAG"; // the flag name when not none
constexpr const char* kXTaskStatus = "X-ORVANTI-TASK-STATUS";       // idea and note (both NEEDS-ACTION)
constexpr const char* kXStatus = "X-ORVANTI-STATUS";                // the item status of a list or goal
constexpr const char* kXPriority = "X-ORVANTI-PRIORITY";            // the stored priority integer
constexpr const char* kXReminder = "X-ORVANTI-REMINDER";            // the reminder's JSON
constexpr const char* kXRecurrenceEnd = "X-ORVANTI-RECURRENCE-END"; // milliseconds
constexpr const char* kXLastChecked = "X-ORVANTI-LAST-CHECKED";     // milliseconds
constexpr const char* kXDetails = "X-ORVANTI-DETAILS";              // a goal's definition: its details JSON
constexpr const char* kXCreated = "X-ORVANTI-CREATED-MS";           // CREATED to the millisecond
constexpr const char* kXUpdated = "X-ORVANTI-UPDATED-MS";           // LAST-MODIFIED to the millisecond
constexpr const char* kXSortOrder = "X-ORVANTI-SORT-ORDER";         // an entry's place in its list
// Stands on the VCALENDAR, not on a VTODO: newCalendar writes it once for the space.
constexpr const char* kXSpaceCode = "X-ORVANTI-SPACE-CODE";
constexpr const char* kXAlarm = "X-ORVANTI-ALARM"; // marks the VALARM we write for a reminder
// Parameters of COMMENT.
constexpr const char* kXCommentId = "X-ORVANTI-ID";
constexpr const char* kXCommentType = "X-ORVANTI-TYPE";
// Milliseconds since the epoch as decimal text, like the two times of the VTODO itself.
constexpr const char* kXCommentCreated = "X-ORVANTI-CREATED";

// readTodo accepts this kind beside the known item types; without that exception an entry would be
// noted as unknown and read as a task.
const QString kListEntryKind = QStringLiteral("listEntry");

// A null pointer gives a null string, so the result of a libical getter can be passed in
// unchecked.
QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Marks an X- value written percent-encoded (see xPropertyText).
constexpr const char* kXEncoding = "X-ORVANTI-ENCODING";
constexpr const char* kPercentEncoded = "PERCENT";

// Percent-encodes the bytes a CalDAV server could take apart (and the percent sign itself); none when
// there is none of them.
std::optional<QByteArray> percentEncoded(const QByteArray& utf8)
{
    // The percent sign has to be in the set, or a literal "%2C" in a text would come back as a
    // comma. Working on bytes is fine for UTF-8: the bytes of a multi-byte character are all 0x80
    // or above and cannot match these ASCII ones.
    static const QByteArray kEncoded = QByteArrayLiteral("%,;\\\n\r");
    if (std::none_of(utf8.cbegin(), utf8.cend(), [](char c) { return kEncoded.contains(c); }))
        return std::nullopt;
    QByteArray out;
    out.reserve(utf8.size() + 16);
    for (const char c : utf8) {
        // Two upper-case hex digits, padded with a zero: a comma becomes "%2C" and a line feed
        // "%0A". The cast to uchar keeps the number from turning negative.
        if (kEncoded.contains(c))
            out += '%' + QByteArray::number(static_cast<uchar>(c), 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

// Adds one X- property, percent-encoded and marked when the value needs it. "Milk, eggs" is
// written as "Milk%2C eggs" with the parameter X-ORVANTI-ENCODING=PERCENT, while "Milk" goes out
// as it is and unmarked. xPropertyText undoes this and depends on the marker, so the two must
// change together.
void addX(icalcomponent* component, const char* name, const QString& value)
{
    const std::optional<QByteArray> encoded = percentEncoded(value.toUtf8());
    icalproperty* p = icalproperty_new_x(encoded ? encoded->constData() : value.toUtf8().constData());
    const bool encode = encoded.has_value();
    icalproperty_set_x_name(p, name);
    if (encode) {
        icalparameter* marker = icalparameter_new_x(kPercentEncoded);
        icalparameter_set_xname(marker, kXEncoding);
        icalproperty_add_parameter(p, marker);
    }
    // From here the component owns the property and frees it together with itself.
    icalcomponent_add_property(component, p);
}

// The zone libical knows for the system's zone, or UTC.
icaltimezone* localZone()
{
    // Looked up once and kept for the life of the process, so a change of the system's zone shows
    // after a restart. The same zone must serve newCalendar and dateProperty, because the times
    // refer to the VTIMEZONE by its id.
    static icaltimezone* zone = [] {
        const QByteArray id = QTimeZone::systemTimeZoneId();
        icaltimezone* z = id.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(id.constData());
        return z ? z : icaltimezone_get_utc_timezone();
    }();
    return zone;
}

// Comparing pointers is enough because libical has one shared UTC zone object, the same one
// localZone falls back to.
bool zoneIsUtc(icaltimezone* zone)
{
    return zone == icaltimezone_get_utc_timezone();
}

// The zone's id as other programs know it ("Europe/Berlin"), not libical's prefixed form.
QByteArray zoneId(icaltimezone* zone)
{
    return QByteArray(icaltimezone_get_location(zone));
}

// Keeps whole seconds only: 1700000000123 ms becomes the second 1700000000. That loss is why
// addTimes writes the milliseconds in a property of their own. The 0 says that this is a date-time
// and not a date.
icaltimetype utcTime(const QDateTime& at)
{
    return icaltime_from_timet_with_zone(static_cast<time_t>(at.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// A local midnight travels as a date (the way a task's due day is kept); any other moment as a
// date-time in the local zone.
icalproperty* dateProperty(icalproperty* (*make)(icaltimetype), const QDateTime& at)
{
    const QDateTime local = at.toLocalTime();
    // The comparison includes the milliseconds, so exactly 00:00:00.000 counts as midnight.
    // readTime turns a date back into local midnight, so the value survives the round trip.
    if (local.time() == QTime(0, 0)) {
        // The null date already carries libical's is-date flag; with the day filled in, 5 March
        // 2026 is written as 20260305 without a time.
        icaltimetype date = icaltime_null_date();
        date.year = local.date().year();
        date.month = local.date().month();
        date.day = local.date().day();
        return make(date);
    }
    icaltimezone* zone = localZone();
    // A UTC value ends in "Z" and needs neither a TZID nor a VTIMEZONE, which newCalendar leaves
    // out in the same case.
    if (zoneIsUtc(zone))
        return make(utcTime(at));
    // The wall-clock time in the zone, named by TZID (a time with a zone attached would print as UTC).
    icaltimetype t = icaltime_null_time();
    t.year = local.date().year();
    t.month = local.date().month();
    t.day = local.date().day();
    t.hour = local.time().hour();
    t.minute = local.time().minute();
    t.second = local.time().second();
    icalproperty* p = make(t);
    // Must be the id that newCalendar puts on the VTIMEZONE; with a different one a reader could
    // not connect the time to its zone.
    icalproperty_add_parameter(p, icalparameter_new_tzid(zoneId(zone).constData()));
    return p;
}

// Counted from the epoch, so the text means the same moment in whatever zone it is read.
QString millisText(const QDateTime& at)
{
    return QString::number(at.toMSecsSinceEpoch());
}

QString statusText(icalproperty_status status)
{
    return fromUtf8(icalproperty_status_to_string(status));
}

// A task status as STATUS; idea and note are NEEDS-ACTION to everyone else.
icalproperty_status taskIcalStatus(TaskStatus status)
{
    switch (status) {
    case TaskStatus::idea:
    case TaskStatus::note:
    case TaskStatus::todo:
        return ICAL_STATUS_NEEDSACTION;
    case TaskStatus::inProgress:
        return ICAL_STATUS_INPROCESS;
    case TaskStatus::cancelled:
        return ICAL_STATUS_CANCELLED;
    case TaskStatus::done:
        return ICAL_STATUS_COMPLETED;
    }
    // The switch has no default, so a compiler can warn when a new status is not handled; this
    // line only serves a value outside the enum.
    return ICAL_STATUS_NEEDSACTION;
}

// Not reversible: achieved and done both become COMPLETED. addTodo therefore writes the exact
// status beside it, and readTodo runs this mapping again to see whether that exact status still
// fits the STATUS it found.
icalproperty_status itemIcalStatus(SpaceItemStatus status)
{
    switch (status) {
    case SpaceItemStatus::newItem:
        return ICAL_STATUS_NEEDSACTION;
    case SpaceItemStatus::started:
        return ICAL_STATUS_INPROCESS;
    case SpaceItemStatus::achieved:
    case SpaceItemStatus::done:
        return ICAL_STATUS_COMPLETED;
    case SpaceItemStatus::archived:
        return ICAL_STATUS_CANCELLED;
    }
    return ICAL_STATUS_NEEDSACTION;
}

QString weekdayCode(Weekday day)
{
    // Indexed by the enum's number, so Weekday has to run from monday as 0 to sunday as 6.
    static const char* codes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    return QString::fromLatin1(codes[static_cast<int>(day)]);
}

// The position in front of a weekday in BYDAY. iCalendar counts negative positions from the end of
// the month, so "last" is -1 whether the month has four or five of that weekday. ordinalOf is the
// way back.
QString ordinalPosition(OrdinalWeek ordinal)
{
    switch (ordinal) {
    case OrdinalWeek::first:
        return QStringLiteral("1");
    case OrdinalWeek::second:
        return QStringLiteral("2");
    case OrdinalWeek::third:
        return QStringLiteral("3");
    case OrdinalWeek::fourth:
        return QStringLiteral("4");
    case OrdinalWeek::last:
        return QStringLiteral("-1");
    }
    return QStringLiteral("1");
}

// The 15th gives "BYMONTHDAY=15", the last Friday "BYDAY=-1FR". Both forms are among those that
// recurrenceFromRrule reads back.
QString daySpecRule(const MonthDaySpec& spec)
{
    if (const auto* day = std::get_if<DayOfMonth>(&spec))
        return QStringLiteral("BYMONTHDAY=%1").arg(day->day);
    const auto& ordinal = std::get<OrdinalWeekday>(spec);
    return QStringLiteral("BYDAY=%1%2").arg(ordinalPosition(ordinal.ordinal), weekdayCode(ordinal.weekday));
}

// An interval of 1 is the RRULE default and is left out; 2 gives ";INTERVAL=2". The leading
// semicolon means it has to follow another part of the rule.
QString intervalPart(int interval)
{
    return interval == 1 ? QString() : QStringLiteral(";INTERVAL=%1").arg(interval);
}

// Seconds from the due moment to the reminder's first firing: `daysBefore` days before the due day at
// the reminder's time.
int triggerSeconds(const DueRelativeReminder& reminder, const QDateTime& due)
{
    const QDateTime local = due.toLocalTime();
    // Due on 10 March at 00:00 with a reminder two days before at 09:00: the first firing is 8
    // March 09:00, 39 hours earlier, so the result is -140400. With zero days before it is 09:00
    // on the due day itself, +32400, after the due moment.
    const QDateTime first(local.date().addDays(-reminder.daysBefore), reminder.time.toQTime());
    return static_cast<int>(local.secsTo(first));
}

void addAlarm(icalcomponent* todo, const Reminder& reminder, const std::optional<QDateTime>& due,
              const QString& title)
{
    const auto* relative = std::get_if<DueRelativeReminder>(&reminder);
    if (!relative || !due)
        return; // a daily or weekly reminder has no anchor iCalendar could name; X-ORVANTI-REMINDER keeps it
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalproperty* trigger =
        icalproperty_new_trigger(icaltriggertype_from_int(triggerSeconds(*relative, *due)));
    // Ties the trigger to DUE. Without the parameter iCalendar counts from the start, which is
    // DTSTART, and the seconds were worked out from the due moment.
    icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_END));
    icalcomponent_add_property(alarm, trigger);
    // It fires every day until a week after the due day.
    icalcomponent_add_property(alarm, icalproperty_new_repeat(relative->daysBefore + 7));
    // REPEAT counts the firings after the first, and this is the gap between them. With daysBefore
    // 2 there are 9 repeats, so the alarm goes off ten times, from two days before the due day to
    // seven days after it.
    icalcomponent_add_property(alarm, icalproperty_new_duration(icaldurationtype_from_int(24 * 3600)));
    const QString text = relative->label.value_or(title);
    icalcomponent_add_property(alarm, icalproperty_new_description(text.toUtf8().constData()));
    // Lets carryOver recognise the alarm as ours and replace it instead of adding a second one.
    addX(alarm, kXAlarm, QStringLiteral("reminder"));
    icalcomponent_add_component(todo, alarm);
}

// The common start of items and list entries: UID, DTSTAMP and SUMMARY. DTSTAMP is the moment of
// writing, so two exports of an unchanged item still differ in that line. The caller owns the
// component until it is added to a calendar.
icalcomponent* newTodo(const QString& uid, const QString& summary)
{
    icalcomponent* todo = icalcomponent_new(ICAL_VTODO_COMPONENT);
    icalcomponent_add_property(todo, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(todo, icalproperty_new_dtstamp(utcTime(QDateTime::currentDateTimeUtc())));
    icalcomponent_add_property(todo, icalproperty_new_summary(summary.toUtf8().constData()));
    return todo;
}

void addTimes(icalcomponent* todo, const QDateTime& created, const QDateTime& updated)
{
    // An invalid time leaves out both properties instead of writing a made-up date. Otherwise the
    // pair belongs together: preciseTime trusts the milliseconds only when they fall in the second
    // the standard property names.
    if (created.isValid()) {
        icalcomponent_add_property(todo, icalproperty_new_created(utcTime(created)));
        addX(todo, kXCreated, millisText(created));
    }
    if (updated.isValid()) {
        icalcomponent_add_property(todo, icalproperty_new_lastmodified(utcTime(updated)));
        addX(todo, kXUpdated, millisText(updated));
    }
}

void addParent(icalcomponent* todo, const QString& parentUid)
{
    icalproperty* related = icalproperty_new_relatedto(parentUid.toUtf8().constData());
    // PARENT is also the default of RELTYPE; readTodo accepts a link with or without it.
    icalproperty_add_parameter(related, icalparameter_new_reltype(ICAL_RELTYPE_PARENT));
    icalcomponent_add_property(todo, related);
}

void addComment(icalcomponent* todo, const TodoComment& comment)
{
    // The id, type and time sit in parameters of the same COMMENT, so they stay with their text
    // even when the comments are reordered, and a program that ignores them still shows the body.
    icalproperty* p = icalproperty_new_comment(comment.body.toUtf8().constData());
    const auto param = [p](const char* name, const QString& value) {
        icalparameter* x = icalparameter_new_x(value.toUtf8().constData());
        icalparameter_set_xname(x, name);
        icalproperty_add_parameter(p, x);
    };
    // A comment without an id gets no parameter, and readTodo then leaves its id unset too.
    if (comment.id)
        param(kXCommentId, *comment.id);
    param(kXCommentType, comment.type);
    if (comment.createdAt.isValid())
        param(kXCommentCreated, millisText(comment.createdAt));
    icalcomponent_add_property(todo, p);
}

// ---- reading ----

QString xValue(icalcomponent* todo, const char* name)
{
    // The first property with the name wins, compared without regard to case. A missing property
    // and an empty one both give an empty string, so callers cannot tell them apart.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return ical_mapping::xPropertyText(p);
    }
    return {};
}

std::optional<qint64> xMillis(icalcomponent* todo, const char* name)
{
    bool ok = false;
    // Reads any whole number, not just milliseconds: readTodo uses it for the stored priority as
    // well. Missing or unreadable text leaves ok false and gives nullopt.
    const qint64 value = xValue(todo, name).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString xParam(icalproperty* p, const char* name)
{
    // Works like xValue, but on the parameters of one property: the case of the name is ignored
    // and an empty string stands for "not there".
    for (icalparameter* x = icalproperty_get_first_parameter(p, ICAL_X_PARAMETER); x;
         x = icalproperty_get_next_parameter(p, ICAL_X_PARAMETER)) {
        if (qstricmp(icalparameter_get_xname(x), name) == 0)
            return fromUtf8(icalparameter_get_xvalue(x));
    }
    return {};
}

// A date or date-time property as a local date-time; a date is local midnight, a floating time is
// local time. Throws for a value libical could not read or outside the years we keep.
std::optional<QDateTime> readTime(icalcomponent* todo, icalproperty_kind kind, const QString& origin)
{
    icalproperty* p = icalcomponent_get_first_property(todo, kind);
    if (!p)
        return std::nullopt;
    const QString name = fromUtf8(icalproperty_kind_to_string(kind));
    // The component is passed along so that libical can resolve a TZID against the VTIMEZONE of
    // the calendar around it. The VTODO should therefore still sit in its calendar when it is
    // read.
    const icaltimetype t = icalproperty_get_datetime_with_component(p, todo);
    if (icaltime_is_null_time(t))
        throw FormatError(InterchangeTexts::tr("%1: %2 is not a valid date").arg(origin, name));
    if (t.year < kFirstYear || t.year > kLastYear)
        throw FormatError(InterchangeTexts::tr("%1: %2 %3 is out of range (years %4 to %5)")
                              .arg(origin, name, fromUtf8(icaltime_as_ical_string(t)))
                              .arg(kFirstYear)
                              .arg(kLastYear));
    // QDate refuses days that the month does not have, such as 30 February.
    const QDate date(t.year, t.month, t.day);
    if (!date.isValid())
        throw FormatError(InterchangeTexts::tr("%1: %2 is not a valid date").arg(origin, name));
    // Has to come before the time of day is looked at, since a date has none. This is the way back
    // for the dates dateProperty writes.
    if (icaltime_is_date(t))
        return QDateTime(date, QTime(0, 0));
    const QTime time(t.hour, t.minute, t.second);
    if (!time.isValid())
        throw FormatError(InterchangeTexts::tr("%1: %2 has no valid time of day").arg(origin, name));
    if (icaltime_is_utc(t))
        return QDateTime(date, time, Qt::UTC).toLocalTime();
    // A time whose zone is known goes through UTC, so Qt does not have to know a zone that may be
    // defined in the calendar alone. Without a zone the value falls through to the local time
    // below.
    if (t.zone) {
        const icaltimetype utc = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second),
                         Qt::UTC)
            .toLocalTime();
    }
    return QDateTime(date, time);
}

// A recorded millisecond value wins only while it agrees with the standard property to the second:
// another program that changed the property left ours behind.
QDateTime preciseTime(const std::optional<QDateTime>& standard, const std::optional<qint64>& millis)
{
    // With no standard property there is nothing to compare with, so our milliseconds stand alone;
    // with neither, the result is an invalid time.
    if (!standard)
        return millis ? QDateTime::fromMSecsSinceEpoch(*millis) : QDateTime();
    // For 1700000000123 the second is 1700000000. If CREATED still says that, the .123 is kept; if
    // it now says 1700000060, the milliseconds are stale and the property is used.
    if (millis && *millis / 1000 == standard->toSecsSinceEpoch())
        return QDateTime::fromMSecsSinceEpoch(*millis);
    return *standard;
}

std::optional<Weekday> weekdayOfIcal(icalrecurrencetype_weekday day)
{
    switch (day) {
    case ICAL_MONDAY_WEEKDAY:
        return Weekday::monday;
    case ICAL_TUESDAY_WEEKDAY:
        return Weekday::tuesday;
    case ICAL_WEDNESDAY_WEEKDAY:
        return Weekday::wednesday;
    case ICAL_THURSDAY_WEEKDAY:
        return Weekday::thursday;
    case ICAL_FRIDAY_WEEKDAY:
        return Weekday::friday;
    case ICAL_SATURDAY_WEEKDAY:
        return Weekday::saturday;
    case ICAL_SUNDAY_WEEKDAY:
        return Weekday::sunday;
    default:
        return std::nullopt;
    }
}

// The way back from ordinalPosition. A fifth weekday or one counted second from the end has no
// counterpart and gives nullopt, as does 0, libical's sign for "no position".
std::optional<OrdinalWeek> ordinalOf(int position)
{
    switch (position) {
    case 1:
        return OrdinalWeek::first;
    case 2:
        return OrdinalWeek::second;
    case 3:
        return OrdinalWeek::third;
    case 4:
        return OrdinalWeek::fourth;
    case -1:
        return OrdinalWeek::last;
    default:
        return std::nullopt;
    }
}

int countOf(const short* values, int size)
{
    int n = 0;
    // libical ends these arrays with a marker value, but a completely filled array may have none,
    // so the size limits the search as well. BYMONTHDAY=1,15 gives 2, a part that is absent gives
    // 0.
    while (n < size && values[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return n;
}

// The reminder a foreign VALARM describes: its first firing, counted in days before the due day.
std::optional<Reminder> reminderFromAlarm(icalcomponent* todo, const std::optional<QDateTime>& due,
                                          ReadNotes& notes, const QString& origin)
{
    // Only the first alarm is looked at. carryOver depends on this choice when it decides which
    // alarm the reminder came from.
    icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT);
    if (!alarm)
        return std::nullopt;
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger || !due) {
        notes.dropped
            << InterchangeTexts::tr("%1: reminder (VALARM) dropped: it needs a due date").arg(origin);
        return std::nullopt;
    }
    // A trigger holds either a fixed moment or a duration; a null time means that it is the
    // duration.
    const icaltriggertype t = icalproperty_get_trigger(trigger);
    QDateTime fires;
    if (!icaltime_is_null_time(t.time)) {
        const icaltimetype utc = icaltime_convert_to_zone(t.time, icaltimezone_get_utc_timezone());
        fires =
            QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second), Qt::UTC)
                .toLocalTime();
    } else {
        // A duration of -15 minutes on a task due at 10:00 fires at 09:45 on the same day, which
        // is kept as 0 days before at 09:45.
        fires = due->addSecs(icaldurationtype_as_int(t.duration));
    }
    // Counts calendar days, not spans of 24 hours: due on 10 March at 00:00 and firing 15 minutes
    // earlier means 9 March 23:45, one day before. A negative count is a firing after the due day
    // and is refused, as is one more than 3650 days ahead.
    const qint64 daysBefore = fires.date().daysTo(due->toLocalTime().date());
    if (!fires.isValid() || daysBefore < 0 || daysBefore > 3650) {
        notes.dropped
            << InterchangeTexts::tr("%1: reminder (VALARM) dropped: it fires after the due day").arg(origin);
        return std::nullopt;
    }
    // The alarm's own text is the other program's wording ("Reminder"); the item's title says more.
    return DueRelativeReminder{
        {fires.time().hour(), fires.time().minute()}, std::nullopt, static_cast<int>(daysBefore)};
}

// Decides what readTodo does not report as unknown. It does not mean that the value is used:
// DTSTAMP and SEQUENCE are passed over in silence. carryOver has its own list of what it replaces,
// so a newly mapped property may have to be added in both places.
bool isMappedProperty(icalproperty_kind kind)
{
    switch (kind) {
    case ICAL_UID_PROPERTY:
    case ICAL_SUMMARY_PROPERTY:
    case ICAL_DESCRIPTION_PROPERTY:
    case ICAL_STATUS_PROPERTY:
    case ICAL_PRIORITY_PROPERTY:
    case ICAL_DUE_PROPERTY:
    case ICAL_DTSTART_PROPERTY:
    case ICAL_RRULE_PROPERTY:
    case ICAL_CREATED_PROPERTY:
    case ICAL_LASTMODIFIED_PROPERTY:
    case ICAL_DTSTAMP_PROPERTY:
    case ICAL_RELATEDTO_PROPERTY:
    case ICAL_CATEGORIES_PROPERTY:
    case ICAL_COMMENT_PROPERTY:
    case ICAL_COMPLETED_PROPERTY:
    case ICAL_PERCENTCOMPLETE_PROPERTY:
    case ICAL_SEQUENCE_PROPERTY:
        return true;
    default:
        return false;
    }
}

} // namespace

void ComponentDeleter::operator()(icalcomponent* component) const
{
    if (component)
        icalcomponent_free(component);
}

ComponentPtr newCalendar(const CalendarSpace& space)
{
    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Orvanti//Orvanti//EN"));
    // Not part of the iCalendar standard, but widely read as the display name of a calendar.
    addX(calendar.get(), "X-WR-CALNAME", space.name);
    addX(calendar.get(), kXSpaceCode, space.code);
    icaltimezone* zone = localZone();
    if (!zoneIsUtc(zone)) {
        // Named by its plain id so other programs find the zone even without reading the VTIMEZONE.
        if (icalcomponent* vtimezone = icaltimezone_get_component(zone)) {
            // The VTIMEZONE belongs to libical's shared zone data. Changing the TZID in place
            // would change it for every later use in the process, so the change is made on a copy.
            icalcomponent* copy = icalcomponent_new_clone(vtimezone);
            if (icalproperty* tzid = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
                icalproperty_set_tzid(tzid, zoneId(zone).constData());
            icalcomponent_add_component(calendar.get(), copy);
        }
    }
    return calendar;
}

// Writes a record as one VTODO and hands it to the calendar, followed by the entries of a list.
// Standard properties say as much as other programs can understand, and our own repeat the values
// that would lose detail. readTodo is the counterpart: a property added here needs a reader there,
// and a rule in carryOver if it is a standard one.
void addTodo(icalcomponent* calendar, const TodoRecord& record)
{
    const SpaceItemCommon& c = record.common;
    icalcomponent* todo = newTodo(record.uid, c.title);
    const bool isTask = record.itemType == QLatin1String(TaskItem::itemType);
    if (c.description)
        icalcomponent_add_property(todo, icalproperty_new_description(c.description->toUtf8().constData()));
    addX(todo, kXKind, record.itemType);
    if (!c.codeId.isEmpty())
        addX(todo, kXCode, c.codeId);
    if (c.flagged != SpaceItemFlag::none)
        addX(todo, kXFlag, spaceItemFlagName(c.flagged));

    // Status: a task's own status, every other kind's item status.
    const std::optional<QString> taskStatusName = item_details::readText(record.details, "taskStatus");
    icalproperty_status status = ICAL_STATUS_NEEDSACTION;
    if (isTask) {
        const TaskStatus ts = parseTaskStatus(taskStatusName);
        status = taskIcalStatus(ts);
        if (ts == TaskStatus::idea || ts == TaskStatus::note)
            addX(todo, kXTaskStatus, ::taskStatusName(ts));
    } else {
        status = itemIcalStatus(parseSpaceItemStatus(c.status));
        // Written as stored, so that achieved and done can be told apart on reading.
        addX(todo, kXStatus, c.status);
    }
    icalcomponent_add_property(todo, icalproperty_new_status(status));
    // The time of the last update stands in for the moment of completion.
    if (status == ICAL_STATUS_COMPLETED) {
        icalcomponent_add_property(todo, icalproperty_new_completed(utcTime(c.updatedAt)));
        icalcomponent_add_property(todo, icalproperty_new_percentcomplete(100));
    }

    // PRIORITY has room for five of our levels at most, so the stored number goes beside it. An
    // item without a priority gets neither property, which reads back as none.
    if (c.priority) {
        icalcomponent_add_property(todo, icalproperty_new_priority(icalPriority(c.priority)));
        addX(todo, kXPriority, QString::number(*c.priority));
    }
    if (c.dueBy)
        icalcomponent_add_property(todo, dateProperty(&icalproperty_new_due, *c.dueBy));
    if (c.scheduledAt)
        icalcomponent_add_property(todo, dateProperty(&icalproperty_new_dtstart, *c.scheduledAt));
    addTimes(todo, c.createdAt, c.updatedAt);
    if (record.parentUid)
        addParent(todo, *record.parentUid);
    // One property for each label; readTodo takes this form as well as several labels in one
    // property, separated by commas.
    for (const QString& label : record.labels)
        icalcomponent_add_property(todo, icalproperty_new_categories(label.toUtf8().constData()));

    const std::optional<Reminder> reminder = item_details::readReminder(record.details);
    if (reminder) {
        // This property is what readTodo takes the reminder from; the alarm beside it is for other
        // programs and is left out when there is no due date.
        addX(todo, kXReminder, reminderToJson(*reminder));
        addAlarm(todo, *reminder, c.dueBy, c.title);
    }
    if (isTask) {
        if (const auto recurrence = item_details::readText(record.details, "recurrence")) {
            // The stored JSON is turned into a Recurrence first and then into rule text, which
            // libical parses into its own structure.
            const QString rule = recurrenceToRrule(recurrenceFromJson(*recurrence));
            icalcomponent_add_property(
                todo, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.toUtf8().constData())));
        }
        // The end is not part of the RRULE: no UNTIL is written, so it reaches readTodo through
        // this property alone.
        if (const auto end = item_details::readWholeNumber(record.details, "recurrenceEnd"))
            addX(todo, kXRecurrenceEnd, QString::number(*end));
    } else if (record.itemType == QLatin1String(ItemListItem::itemType)) {
        if (const auto last = item_details::readWholeNumber(record.details, "lastCheckedAt"))
            addX(todo, kXLastChecked, QString::number(*last));
    } else {
        // For the remaining kinds the whole details object is written, and readTodo refuses such
        // an item when this property is missing or is not an object.
        addX(todo, kXDetails, QString::fromStdString(record.details.dump()));
    }
    for (const TodoComment& comment : record.comments)
        addComment(todo, comment);
    icalcomponent_add_component(calendar, todo);

    // The entries of a list: child VTODOs, the way task apps show checklists.
    for (const TodoEntry& entry : record.entries)
        addEntry(calendar, record.uid, entry);
}

// An entry is a VTODO of its own at the same level as its list, tied to it by RELATED-TO with the
// list's UID. The order of entries is lost unless the sort order is written, because a server may
// return VTODOs in any order.
void addEntry(icalcomponent* calendar, const QString& listUid, const TodoEntry& entry)
{
    icalcomponent* child = newTodo(entry.uid, entry.title);
    addX(child, kXKind, kListEntryKind);
    addX(child, kXSortOrder, QString::number(entry.sortOrder));
    icalcomponent_add_property(
        child, icalproperty_new_status(entry.checked ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    // An open entry must not have a COMPLETED time: where STATUS is missing, readTodo takes that
    // time as a sign that the task is done.
    if (entry.checked)
        icalcomponent_add_property(child, icalproperty_new_completed(utcTime(entry.updatedAt)));
    addTimes(child, entry.createdAt, entry.updatedAt);
    addParent(child, listUid);
    icalcomponent_add_component(calendar, child);
}

QByteArray serialize(icalcomponent* calendar)
{
    // The _r form returns memory that belongs to the caller. QByteArray copies the text, so it can
    // be freed right after.
    char* text = icalcomponent_as_ical_string_r(calendar);
    QByteArray bytes(text);
    free(text);
    return bytes;
}

// Such a record is not an item by itself: readTodo has put one entry into it, and parentUid names
// the list the entry belongs to.
bool isListEntry(const TodoRecord& record)
{
    return record.itemType == kListEntryKind;
}

// Reads one VTODO. A missing UID or title, a broken date or unusable goal details throw
// FormatError, so no half-read record comes back. A reminder or repeat rule that cannot be kept,
// or an unknown kind, costs that detail alone and is written to the notes.
TodoRecord readTodo(icalcomponent* todo, const QString& origin, ReadNotes& notes)
{
    TodoRecord record;
    record.origin = origin;
    icalproperty* uid = icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY);
    record.uid = uid ? fromUtf8(icalproperty_get_uid(uid)).trimmed() : QString();
    if (record.uid.isEmpty())
        throw FormatError(InterchangeTexts::tr("%1: the task has no UID").arg(origin));
    if (record.uid.size() > 1000)
        throw FormatError(InterchangeTexts::tr("%1: the UID is longer than 1000 characters").arg(origin));
    // From here on messages name the UID too, so that a user can find the task in a file with many
    // of them.
    record.origin = InterchangeTexts::tr("%1 (UID %2)").arg(origin, record.uid);
    icalproperty* summary = icalcomponent_get_first_property(todo, ICAL_SUMMARY_PROPERTY);
    record.common.title = summary ? fromUtf8(icalproperty_get_summary(summary)).trimmed() : QString();
    if (record.common.title.isEmpty())
        throw FormatError(InterchangeTexts::tr("%1: the task has no SUMMARY (title)").arg(record.origin));

    // libical keeps what it could not parse as X-LIC-ERROR; a broken date is an error, the rest is noted.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_XLICERROR_PROPERTY)) {
        const QString text = fromUtf8(icalproperty_get_xlicerror(p));
        // A date that libical could not parse is no longer there as a date property, so readTime
        // would find nothing. Without this check a broken DUE would pass as a task without a due
        // date.
        for (const char* date : {"DUE", "DTSTART", "CREATED", "LAST-MODIFIED", "COMPLETED"}) {
            if (text.contains(QLatin1String(date)))
                throw FormatError(QStringLiteral("%1: %2").arg(record.origin, text));
        }
        notes.dropped << QStringLiteral("%1: %2").arg(record.origin, text);
    }

    const QString kind = xValue(todo, kXKind);
    // A VTODO from another program has no kind of ours and is read as a task.
    record.itemType = kind.isEmpty() ? QStringLiteral("task") : kind;
    if (!todo_record::isKnownType(record.itemType) && record.itemType != kListEntryKind) {
        notes.dropped << InterchangeTexts::tr("%1: unknown kind %2, read as a task").arg(record.origin, kind);
        record.itemType = QStringLiteral("task");
    }
    const bool isTask = record.itemType == QLatin1String(TaskItem::itemType);

    if (icalproperty* d = icalcomponent_get_first_property(todo, ICAL_DESCRIPTION_PROPERTY)) {
        const QString text = fromUtf8(icalproperty_get_description(d));
        // Text that is all white space counts as no description; other text keeps its spaces and
        // line breaks at the ends.
        if (!text.trimmed().isEmpty())
            record.common.description = text;
    }
    record.common.codeId = xValue(todo, kXCode);
    record.common.flagged = parseSpaceItemFlag(xValue(todo, kXFlag));
    record.common.dueBy = readTime(todo, ICAL_DUE_PROPERTY, record.origin);
    record.common.scheduledAt = readTime(todo, ICAL_DTSTART_PROPERTY, record.origin);
    record.common.createdAt =
        preciseTime(readTime(todo, ICAL_CREATED_PROPERTY, record.origin), xMillis(todo, kXCreated));
    record.common.updatedAt =
        preciseTime(readTime(todo, ICAL_LASTMODIFIED_PROPERTY, record.origin), xMillis(todo, kXUpdated));
    // Read even when the status does not need it, so an invalid COMPLETED is an error like the
    // other dates. It later helps to find the status and can stand in for a missing time of
    // change.
    const std::optional<QDateTime> completedAt = readTime(todo, ICAL_COMPLETED_PROPERTY, record.origin);

    // Priority: ours while it still maps to the PRIORITY another program may have changed.
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY)) {
        const int priority = icalproperty_get_priority(p);
        const std::optional<qint64> raw = xMillis(todo, kXPriority);
        // If PRIORITY is 5 and our number still maps to 5, our exact number is kept. If another
        // program set it to 1, the two disagree and storedPriority(1) gives very high.
        record.common.priority = raw && icalPriority(raw) == priority ? raw : storedPriority(priority);
    }

    // Status.
    icalproperty* statusProperty = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    icalproperty_status status = statusProperty ? icalproperty_get_status(statusProperty) : ICAL_STATUS_NONE;
    // Without a usable STATUS the progress decides: a COMPLETED time or 100 percent means
    // completed, 40 percent means in process, and 0 or no percentage means needs action.
    if (status == ICAL_STATUS_NONE || status == ICAL_STATUS_X) {
        icalproperty* percent = icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
        const int pc = percent ? icalproperty_get_percentcomplete(percent) : 0;
        status = completedAt || pc >= 100 ? ICAL_STATUS_COMPLETED
                 : pc > 0                 ? ICAL_STATUS_INPROCESS
                                          : ICAL_STATUS_NEEDSACTION;
    }
    if (isTask || record.itemType == kListEntryKind) {
        TaskStatus ts = TaskStatus::todo;
        switch (status) {
        case ICAL_STATUS_INPROCESS:
            ts = TaskStatus::inProgress;
            break;
        case ICAL_STATUS_COMPLETED:
            ts = TaskStatus::done;
            break;
        case ICAL_STATUS_CANCELLED:
            ts = TaskStatus::cancelled;
            break;
        default: {
            // idea and note stand behind NEEDS-ACTION.
            const QString ours = xValue(todo, kXTaskStatus);
            if (ours == QLatin1String("idea") || ours == QLatin1String("note"))
                ts = parseTaskStatus(ours);
            break;
        }
        }
        // The status is kept in two places, the details and the common item status; both are set
        // from the same value so that they cannot differ.
        record.details["taskStatus"] = taskStatusName(ts).toStdString();
        record.common.status = spaceItemStatusName(taskStatusItemStatus(ts));
    } else {
        SpaceItemStatus fromIcal = SpaceItemStatus::newItem;
        if (status == ICAL_STATUS_INPROCESS)
            fromIcal = SpaceItemStatus::started;
        else if (status == ICAL_STATUS_COMPLETED)
            fromIcal = SpaceItemStatus::done;
        else if (status == ICAL_STATUS_CANCELLED)
            fromIcal = SpaceItemStatus::archived;
        SpaceItemStatus chosen = fromIcal;
        // COMPLETED reads as done, but if ours says achieved, which also maps to COMPLETED,
        // achieved is kept. Once another program sets NEEDS-ACTION, ours no longer fits and the
        // item becomes new. Text of ours that does not parse throws, and the status from the
        // standard property then stands.
        try {
            const SpaceItemStatus ours = parseSpaceItemStatus(xValue(todo, kXStatus));
            if (itemIcalStatus(ours) == itemIcalStatus(fromIcal))
                chosen = ours; // achieved stands behind COMPLETED
        } catch (const FormatError&) {
        }
        record.common.status = spaceItemStatusName(chosen);
    }
    // A last resort for a finished task that has no time of change at all; a valid LAST-MODIFIED
    // is not overwritten.
    if (completedAt && status == ICAL_STATUS_COMPLETED && !record.common.updatedAt.isValid())
        record.common.updatedAt = *completedAt;

    // Parent, labels, comments.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_RELATEDTO_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_RELATEDTO_PROPERTY)) {
        icalparameter* reltype = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
        // A RELATED-TO without RELTYPE means the parent by the standard; links to children or
        // siblings are skipped. The first parent found is the one kept, since a record has room
        // for one.
        if (!reltype || icalparameter_get_reltype(reltype) == ICAL_RELTYPE_PARENT) {
            record.parentUid = fromUtf8(icalproperty_get_relatedto(p)).trimmed();
            break;
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_CATEGORIES_PROPERTY)) {
        // "home, garden,home" gives the labels home and garden: spaces are trimmed, empty parts
        // and repeats are dropped, and the first order is kept.
        for (const QString& label : fromUtf8(icalproperty_get_categories(p)).split(QLatin1Char(','))) {
            const QString trimmed = label.trimmed();
            if (!trimmed.isEmpty() && !record.labels.contains(trimmed))
                record.labels << trimmed;
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_COMMENT_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_COMMENT_PROPERTY)) {
        TodoComment comment;
        comment.body = fromUtf8(icalproperty_get_comment(p));
        if (comment.body.trimmed().isEmpty())
            continue;
        const QString id = xParam(p, kXCommentId);
        if (!id.isEmpty())
            comment.id = id;
        const QString type = xParam(p, kXCommentType);
        // Two types are kept, and text other than "action" counts as a user's comment, which is
        // also what comments from other programs become.
        comment.type = type == QLatin1String("action") ? type : QStringLiteral("user");
        bool ok = false;
        const qint64 created = xParam(p, kXCommentCreated).toLongLong(&ok);
        comment.createdAt = ok ? QDateTime::fromMSecsSinceEpoch(created) : QDateTime();
        record.comments << comment;
    }

    if (record.itemType == kListEntryKind) {
        // ok is deliberately not looked at: a missing or unreadable sort order gives 0. The early
        // return means that reminders, repeats and unknown properties of an entry are neither read
        // nor noted.
        bool ok = false;
        record.entries << TodoEntry{record.uid,
                                    record.common.title,
                                    status == ICAL_STATUS_COMPLETED,
                                    xValue(todo, kXSortOrder).toLongLong(&ok),
                                    record.common.createdAt,
                                    record.common.updatedAt};
        return record;
    }

    // The kind's own details.
    if (const QString ours = xValue(todo, kXReminder); !ours.isEmpty()) {
        // Parsing and writing it again keeps JSON that is no valid reminder out of the details.
        // When ours fails, the alarm beside it is not tried instead.
        try {
            record.details["reminder"] = reminderToJson(reminderFromJson(ours)).toStdString();
        } catch (const FormatError& e) {
            notes.dropped << InterchangeTexts::tr("%1: reminder dropped: %2").arg(record.origin, e.message());
        }
    } else if (const auto reminder = reminderFromAlarm(todo, record.common.dueBy, notes, record.origin)) {
        record.details["reminder"] = reminderToJson(*reminder).toStdString();
    }
    if (isTask) {
        if (icalproperty* rrule = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype parsed = icalproperty_get_rrule(rrule);
            // The rule is turned back into text so that recurrenceFromRrule can work on a plain
            // string, and so that a note can show the rule. The buffer is the caller's to free.
            char* text = icalrecurrencetype_as_string_r(&parsed);
            const QString rule = fromUtf8(text);
            free(text);
            QString why;
            if (const auto recurrence = recurrenceFromRrule(rule, record.common.dueBy, &why))
                record.details["recurrence"] = recurrenceToJson(*recurrence).toStdString();
            else
                notes.dropped
                    << InterchangeTexts::tr("%1: repeat rule %2 dropped: %3").arg(record.origin, rule, why);
            const icalrecurrencetype r = icalproperty_get_rrule(rrule);
            // UNTIL sets the end for rules from other programs; when our own property is there it
            // is the one used. A plain date becomes midnight UTC of that day, and a year outside
            // the range we keep sets no end.
            if (!icaltime_is_null_time(r.until) && !xMillis(todo, kXRecurrenceEnd)) {
                const icaltimetype u = icaltime_convert_to_zone(r.until, icaltimezone_get_utc_timezone());
                if (u.year >= kFirstYear && u.year <= kLastYear)
                    record.details["recurrenceEnd"] =
                        QDateTime(QDate(u.year, u.month, u.day), QTime(u.hour, u.minute, u.second), Qt::UTC)
                            .toMSecsSinceEpoch();
            }
        }
        if (const auto end = xMillis(todo, kXRecurrenceEnd))
            record.details["recurrenceEnd"] = *end;
    } else if (record.itemType == QLatin1String(ItemListItem::itemType)) {
        if (const auto last = xMillis(todo, kXLastChecked))
            record.details["lastCheckedAt"] = *last;
    } else {
        const QString text = xValue(todo, kXDetails);
        ItemDetails details = ItemDetails::parse(text.toStdString(), nullptr, false);
        // The parser is told not to throw, so broken JSON and a missing property both arrive here
        // as something that is no object.
        if (!details.is_object())
            throw FormatError(InterchangeTexts::tr("%1: %2 is not a JSON object")
                                  .arg(record.origin, QLatin1String(kXDetails)));
        // The standard properties above say the status; the definition comes from ours.
        for (auto it = details.begin(); it != details.end(); ++it) {
            // The reminder was already read above, from our property or from an alarm. The copy in
            // the details may be older and would overwrite it.
            if (it.key() != "reminder")
                record.details[it.key()] = it.value();
        }
    }

    // libical keeps the position of such a loop inside the component, so nothing in the body may
    // start another search over the same VTODO. X-LIC-ERROR is skipped because those texts are
    // already in the notes.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_ANY_PROPERTY)) {
        const icalproperty_kind k = icalproperty_isa(p);
        if (isMappedProperty(k) || k == ICAL_XLICERROR_PROPERTY)
            continue;
        QString name;
        if (k == ICAL_X_PROPERTY) {
            name = fromUtf8(icalproperty_get_x_name(p));
            if (name.startsWith(QLatin1String("X-ORVANTI-"), Qt::CaseInsensitive))
                continue;
        } else {
            name = fromUtf8(icalproperty_kind_to_string(k));
        }
        notes.unknownProperties[name] += 1;
    }
    return record;
}

namespace {

// The 10 is the length of the prefix "X-ORVANTI-". Calling this for a property that has no X- name
// gives false.
bool isOwnProperty(icalproperty* p)
{
    const char* name = icalproperty_get_x_name(p);
    return name && qstrnicmp(name, "X-ORVANTI-", 10) == 0;
}

// The same test that readTodo uses to find the parent, so that carryOver removes just the kind of
// link that was read.
bool isParentLink(icalproperty* p)
{
    icalparameter* reltype = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
    return !reltype || icalparameter_get_reltype(reltype) == ICAL_RELTYPE_PARENT;
}

// Collects the pointers first, so that a caller can remove properties while it walks the list;
// doing so inside libical's own loop would disturb its position. A pointer is good until its
// property is freed.
QList<icalproperty*> propertiesOf(icalcomponent* component)
{
    QList<icalproperty*> all;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY))
        all << p;
    return all;
}

QList<icalcomponent*> alarmsOf(icalcomponent* todo)
{
    QList<icalcomponent*> all;
    for (icalcomponent* a = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT))
        all << a;
    return all;
}

// An alarm's properties but its text (which follows the title), sorted: alarms that fire alike compare
// equal however a server ordered them.
QStringList alarmShape(icalcomponent* alarm)
{
    QStringList lines;
    for (icalproperty* p : propertiesOf(alarm)) {
        if (icalproperty_isa(p) == ICAL_DESCRIPTION_PROPERTY)
            continue;
        char* text = icalproperty_as_ical_string_r(p);
        lines << fromUtf8(text).trimmed();
        free(text);
    }
    lines.sort();
    return lines;
}

} // namespace

// Changes theirs in place and leaves ours as it is. First theirs is read, then the properties the
// mapping stands for and the reminder's alarms are taken out, and last copies of ours are put in.
// Reading has to come first because the removal rules depend on what theirs held, and because
// readTodo may throw, in which case nothing has been changed yet.
void carryOver(icalcomponent* theirs, icalcomponent* ours)
{
    ReadNotes ignored;
    const TodoRecord before = readTodo(theirs, QStringLiteral("carry-over"), ignored);
    const QString ourKind = xValue(ours, kXKind);
    const bool entry = ourKind == kListEntryKind;
    // A missing kind counts as a task, as it does in readTodo.
    const bool task = ourKind.isEmpty() || ourKind == QLatin1String(TaskItem::itemType);
    const bool oursHasRule = icalcomponent_get_first_property(ours, ICAL_RRULE_PROPERTY) != nullptr;
    const bool oursHasPercent =
        icalcomponent_get_first_property(ours, ICAL_PERCENTCOMPLETE_PROPERTY) != nullptr;
    const std::optional<Reminder> reminderBefore =
        entry ? std::nullopt : item_details::readReminder(before.details);

    // What the mapping reads from the VTODO of this kind. A repeat rule it could not represent was never
    // read, so it stays unless ours now has one; a part-way PERCENT-COMPLETE stays beside our status.
    const auto mapped = [&](icalproperty* p) {
        switch (icalproperty_isa(p)) {
        case ICAL_UID_PROPERTY:
        case ICAL_SUMMARY_PROPERTY:
        case ICAL_STATUS_PROPERTY:
        case ICAL_COMPLETED_PROPERTY:
        case ICAL_CREATED_PROPERTY:
        case ICAL_LASTMODIFIED_PROPERTY:
        case ICAL_DTSTAMP_PROPERTY:
            return true;
        case ICAL_RELATEDTO_PROPERTY:
            return isParentLink(p);
        // If theirs says 40 and ours has no percentage, the 40 stays. If ours is completed it
        // brings its own 100, so theirs goes. An old 100 goes in either case, since it would
        // contradict a task that was opened again.
        case ICAL_PERCENTCOMPLETE_PROPERTY:
            return oursHasPercent || icalproperty_get_percentcomplete(p) >= 100;
        case ICAL_DESCRIPTION_PROPERTY:
        case ICAL_PRIORITY_PROPERTY:
        case ICAL_DUE_PROPERTY:
        case ICAL_DTSTART_PROPERTY:
        case ICAL_CATEGORIES_PROPERTY:
        case ICAL_COMMENT_PROPERTY:
            // addEntry writes none of these for a list entry, so removing them would lose another
            // program's data with nothing to put in its place.
            return !entry;
        case ICAL_RRULE_PROPERTY:
            // A rule goes when ours replaces it, or when it had been read and its absence in ours
            // means that the repeat was taken away. A rule that was dropped on reading meets
            // neither condition.
            return task && (oursHasRule || item_details::readText(before.details, "recurrence").has_value());
        case ICAL_X_PROPERTY:
            return isOwnProperty(p);
        default:
            return false;
        }
    };
    for (icalproperty* p : propertiesOf(theirs)) {
        if (mapped(p)) {
            // Removing only detaches the property, which then belongs to this code and has to be
            // freed.
            icalcomponent_remove_property(theirs, p);
            icalproperty_free(p);
        }
    }

    // The alarms that are the reminder: the one we wrote (marked, or shaped as we write it), or, where
    // the reminder was read from another program's alarm, that first alarm. Other alarms stay.
    const QList<icalcomponent*> alarms = alarmsOf(theirs);
    QList<icalcomponent*> replaced;
    if (reminderBefore) {
        QList<QStringList> written;
        ComponentPtr probe(icalcomponent_new(ICAL_VTODO_COMPONENT));
        addAlarm(probe.get(), *reminderBefore, before.common.dueBy, before.common.title);
        for (icalcomponent* a : alarmsOf(probe.get()))
            written << alarmShape(a);
        // Without a reminder property of ours, readTodo took the reminder from the first alarm, so
        // that alarm is the one to replace.
        const bool readFromAlarm = xValue(theirs, kXReminder).isEmpty() && !alarms.isEmpty();
        for (icalcomponent* a : alarms)
            if ((readFromAlarm && a == alarms.first()) || !xValue(a, kXAlarm).isEmpty() ||
                written.contains(alarmShape(a)))
                replaced << a;
    } else {
        // No reminder was read, so only alarms that carry our mark are taken out; another
        // program's alarms stay.
        for (icalcomponent* a : alarms)
            if (!xValue(a, kXAlarm).isEmpty())
                replaced << a;
    }
    for (icalcomponent* a : replaced) {
        icalcomponent_remove_component(theirs, a);
        icalcomponent_free(a);
    }

    // Copies, because a property or alarm can belong to one component only and ours still owns its
    // own.
    for (icalproperty* p : propertiesOf(ours))
        icalcomponent_add_property(theirs, icalproperty_new_clone(p));
    for (icalcomponent* a : alarmsOf(ours))
        icalcomponent_add_component(theirs, icalcomponent_new_clone(a));
}

// Every second week on Monday and Thursday gives "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH"; the last
// Friday of each month gives "FREQ=MONTHLY;BYDAY=-1FR"; 15 March gives
// "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=15". An end date is not part of the text.
QString recurrenceToRrule(const Recurrence& recurrence)
{
    return std::visit(
        [](const auto& r) -> QString {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, DailyRecurrence>) {
                return QStringLiteral("FREQ=DAILY") + intervalPart(r.interval);
            } else if constexpr (std::is_same_v<T, WeeklyRecurrence>) {
                QStringList days;
                for (const Weekday day : r.days)
                    days << weekdayCode(day);
                QString rule = QStringLiteral("FREQ=WEEKLY") + intervalPart(r.interval);
                // With no days chosen BYDAY is left out, as an empty one would not be valid.
                // Reading such a rule gives an empty set again.
                if (!days.isEmpty())
                    rule += QStringLiteral(";BYDAY=") + days.join(QLatin1Char(','));
                return rule;
            } else if constexpr (std::is_same_v<T, MonthlyRecurrence>) {
                return QStringLiteral("FREQ=MONTHLY") + intervalPart(r.interval) + QLatin1Char(';') +
                       daySpecRule(r.daySpec);
            } else {
                return QStringLiteral("FREQ=YEARLY;BYMONTH=%1;").arg(r.month) + daySpecRule(r.daySpec);
            }
        },
        recurrence);
}

// A rule that fails one of the checks gives nullopt and leaves the reason in `why`, which may be
// null. The due date fills in a day or month that the rule leaves open, as "FREQ=MONTHLY" does.
std::optional<Recurrence> recurrenceFromRrule(const QString& rrule, const std::optional<QDateTime>& due,
                                              QString* why)
{
    const auto fail = [why](const QString& reason) -> std::optional<Recurrence> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    icalerror_clear_errno();
    const icalrecurrencetype r = icalrecurrencetype_from_string(rrule.toUtf8().constData());
    if (r.freq == ICAL_NO_RECURRENCE)
        return fail(InterchangeTexts::tr("libical could not read it"));
    if (countOf(r.by_second, ICAL_BY_SECOND_SIZE) || countOf(r.by_minute, ICAL_BY_MINUTE_SIZE) ||
        countOf(r.by_hour, ICAL_BY_HOUR_SIZE) || countOf(r.by_year_day, ICAL_BY_YEARDAY_SIZE) ||
        countOf(r.by_week_no, ICAL_BY_WEEKNO_SIZE))
        return fail(
            InterchangeTexts::tr("repeats by hour, minute, second, year day or week number are not kept"));
    if (r.rscale)
        return fail(InterchangeTexts::tr("other calendar scales are not kept"));
    const int interval = r.interval;
    if (interval < 1 || interval > 1000)
        return fail(InterchangeTexts::tr("the interval is out of range"));
    const int days = countOf(r.by_day, ICAL_BY_DAY_SIZE);
    const int monthDays = countOf(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const int months = countOf(r.by_month, ICAL_BY_MONTH_SIZE);
    const int setPos = countOf(r.by_set_pos, ICAL_BY_SETPOS_SIZE);
    // Taken in local time, because near midnight the UTC day could be a different one from the day
    // the user sees.
    const std::optional<QDate> dueDate = due ? std::optional<QDate>(due->toLocalTime().date()) : std::nullopt;

    // The day within a month: one BYMONTHDAY, or one BYDAY with its position (or with one BYSETPOS).
    const auto daySpec = [&]() -> std::optional<MonthDaySpec> {
        // BYMONTHDAY takes 1 to 31, or -1 for the last day of the month; -2 and lower are refused.
        // With several days, or together with BYDAY, none of the cases here applies and the rule
        // is dropped.
        if (monthDays == 1 && days == 0 && setPos == 0) {
            const int d = r.by_month_day[0];
            if ((d >= 1 && d <= 31) || d == -1)
                return DayOfMonth{d};
            return std::nullopt;
        }
        if (days == 1 && monthDays == 0 && setPos <= 1) {
            const auto weekday = weekdayOfIcal(icalrecurrencetype_day_day_of_week(r.by_day[0]));
            // "BYDAY=2TU" and "BYDAY=TU;BYSETPOS=2" both mean the second Tuesday. A plain
            // "BYDAY=TU" has position 0, every Tuesday of the month, which ordinalOf turns down.
            const int position = setPos == 1 ? r.by_set_pos[0] : icalrecurrencetype_day_position(r.by_day[0]);
            const auto ordinal = ordinalOf(position);
            if (weekday && ordinal)
                return OrdinalWeekday{*ordinal, *weekday};
            return std::nullopt;
        }
        // "FREQ=MONTHLY" on a task due on 10 March repeats on the 10th. Without a due date the day
        // is unknown and the rule is refused.
        if (days == 0 && monthDays == 0 && setPos == 0 && dueDate)
            return DayOfMonth{dueDate->day()};
        return std::nullopt;
    };

    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        if (days || monthDays || months || setPos)
            return fail(InterchangeTexts::tr("a daily repeat limited to some days is not kept"));
        return DailyRecurrence{interval};
    case ICAL_WEEKLY_RECURRENCE: {
        if (monthDays || months || setPos)
            return fail(InterchangeTexts::tr(
                "a weekly repeat limited to some months or days of the month is not kept"));
        WeekdaySet set;
        for (int i = 0; i < days; ++i) {
            // A weekly rule may name weekdays, but "2TU" has no meaning within a week.
            if (icalrecurrencetype_day_position(r.by_day[i]) != 0)
                return fail(InterchangeTexts::tr("a weekly repeat on the n-th weekday is not kept"));
            if (const auto day = weekdayOfIcal(icalrecurrencetype_day_day_of_week(r.by_day[i])))
                set.add(*day);
        }
        return WeeklyRecurrence{interval, set};
    }
    case ICAL_MONTHLY_RECURRENCE: {
        if (months)
            return fail(InterchangeTexts::tr("a monthly repeat limited to some months is not kept"));
        const auto spec = daySpec();
        if (!spec)
            return fail(InterchangeTexts::tr("only one day of the month, or one n-th weekday, is kept"));
        return MonthlyRecurrence{interval, *spec};
    }
    case ICAL_YEARLY_RECURRENCE: {
        // YearlyRecurrence holds a month and a day but no interval, so every second year cannot be
        // expressed.
        if (interval != 1)
            return fail(InterchangeTexts::tr("a yearly repeat is every year"));
        int month = 0;
        if (months == 1)
            month = icalrecurrencetype_month_month(r.by_month[0]);
        else if (months == 0 && dueDate)
            month = dueDate->month();
        // The month is still 0 when the rule names several, or names none and there is no due
        // date. "FREQ=YEARLY" on a task due on 10 March passes with month 3 and, through daySpec,
        // day 10.
        if (month < 1 || month > 12)
            return fail(InterchangeTexts::tr("only one month of the year is kept"));
        const auto spec = daySpec();
        if (!spec)
            return fail(InterchangeTexts::tr("only one day of the month, or one n-th weekday, is kept"));
        return YearlyRecurrence{month, *spec};
    }
    default:
        return fail(InterchangeTexts::tr("repeats by the hour, minute or second are not kept"));
    }
}

// Spreads the five levels over 1, 3, 5, 7 and 9, where iCalendar has 1 as the highest; 0 is its
// value for "no priority".
int icalPriority(const std::optional<qint64>& stored)
{
    if (!stored)
        return 0;
    switch (decodeTaskPriority(*stored)) {
    case TaskPriority::veryHigh:
        return 1;
    case TaskPriority::high:
        return 3;
    case TaskPriority::medium:
        return 5;
    case TaskPriority::low:
        return 7;
    case TaskPriority::veryLow:
        return 9;
    }
    return 0;
}

// Takes in the numbers between ours as well: 2 counts as very high, 4 as high, 6 as low and 8 as
// very low. The number icalPriority gives for a level leads back to the same level, which
// readTodo's comparison builds on. 0 and numbers outside 1 to 9 mean no priority.
std::optional<qint64> storedPriority(int icalPriority)
{
    if (icalPriority <= 0 || icalPriority > 9)
        return std::nullopt;
    if (icalPriority <= 2)
        return encodeTaskPriority(TaskPriority::veryHigh);
    if (icalPriority <= 4)
        return encodeTaskPriority(TaskPriority::high);
    if (icalPriority == 5)
        return encodeTaskPriority(TaskPriority::medium);
    if (icalPriority <= 7)
        return encodeTaskPriority(TaskPriority::low);
    return encodeTaskPriority(TaskPriority::veryLow);
}

// Undoes addX: a value marked as PERCENT is decoded, so "Milk%2C eggs" becomes "Milk, eggs". An
// unmarked value is returned as it is, because a "%2C" in another program's text may be meant
// literally.
QString xPropertyText(icalproperty* property)
{
    const char* value = icalproperty_get_x(property);
    if (!value)
        return {};
    for (icalparameter* p = icalproperty_get_first_parameter(property, ICAL_X_PARAMETER); p;
         p = icalproperty_get_next_parameter(property, ICAL_X_PARAMETER)) {
        if (qstricmp(icalparameter_get_xname(p), kXEncoding) == 0 &&
            qstricmp(icalparameter_get_xvalue(p), kPercentEncoded) == 0)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(value)));
    }
    return QString::fromUtf8(value);
}

} // namespace ical_mapping
