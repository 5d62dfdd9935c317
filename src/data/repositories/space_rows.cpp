/*
 * Maps the row structs to column names for writing and to column positions for reading. For
 * writes, columns() lists just the fields that were given, and the row helpers turn that list into
 * SQL. For reads, a caller selects one of the column lists and passes the stepped statement to the
 * matching read function, which relies on the order of that list. Writes to spaces also pass
 * through the code length check here.
 */
#include "data/repositories/space_rows.h"

#include "foundation/errors.h"
#include "foundation/sqlite.h"

using rows::addIfGiven;

// One struct serves both inserts and partial updates: with only name and updatedAt given, the list
// has two entries and the other columns stay out of the statement. A new column has to be added
// here too, or its field is never written.
QList<rows::ColumnValue> SpaceRowFields::columns() const
{
    QList<rows::ColumnValue> c;
    addIfGiven(c, QStringLiteral("id"), id);
    addIfGiven(c, QStringLiteral("name"), name);
    addIfGiven(c, QStringLiteral("icon"), icon);
    addIfGiven(c, QStringLiteral("color"), color);
    addIfGiven(c, QStringLiteral("code"), code);
    addIfGiven(c, QStringLiteral("item_sequence"), itemSequence);
    addIfGiven(c, QStringLiteral("task_list_view"), taskListView);
    addIfGiven(c, QStringLiteral("tasks_enabled"), tasksEnabled);
    addIfGiven(c, QStringLiteral("goals_enabled"), goalsEnabled);
    addIfGiven(c, QStringLiteral("allow_subtasks"), allowSubtasks);
    addIfGiven(c, QStringLiteral("max_task_depth"), maxTaskDepth);
    addIfGiven(c, QStringLiteral("item_lists_enabled"), itemListsEnabled);
    addIfGiven(c, QStringLiteral("created_at"), createdAt);
    addIfGiven(c, QStringLiteral("updated_at"), updatedAt);
    return c;
}

// A nullable field has three states: not given leaves the column out, given but empty writes NULL,
// and given with a value writes it.
QList<rows::ColumnValue> ContextRowFields::columns() const
{
    QList<rows::ColumnValue> c;
    addIfGiven(c, QStringLiteral("id"), id);
    addIfGiven(c, QStringLiteral("name"), name);
    addIfGiven(c, QStringLiteral("schedule_json"), scheduleJson);
    addIfGiven(c, QStringLiteral("location_name"), locationName);
    addIfGiven(c, QStringLiteral("latitude"), latitude);
    addIfGiven(c, QStringLiteral("longitude"), longitude);
    return c;
}

// For the source that SpaceRepository::create adds, the list holds just id, space_id and name.
QList<rows::ColumnValue> SourceRowFields::columns() const
{
    QList<rows::ColumnValue> c;
    addIfGiven(c, QStringLiteral("id"), id);
    addIfGiven(c, QStringLiteral("space_id"), spaceId);
    addIfGiven(c, QStringLiteral("name"), name);
    addIfGiven(c, QStringLiteral("icon"), icon);
    addIfGiven(c, QStringLiteral("source_type"), sourceType);
    return c;
}

namespace space_rows {

// readSpace decodes by position, from id at 0 to updated_at at 13. A column inserted in the middle
// shifts every later index there, so both must change together.
QString spaceColumns()
{
    return QStringLiteral("id, name, icon, color, code, item_sequence, task_list_view, tasks_enabled, "
                          "goals_enabled, allow_subtasks, max_task_depth, item_lists_enabled, created_at, "
                          "updated_at");
}

// Positions 0 to 5 in readContext follow this order.
QString contextColumns()
{
    return QStringLiteral("id, name, schedule_json, location_name, latitude, longitude");
}

// Positions 0 to 4 in readSource follow this order.
QString sourceColumns()
{
    return QStringLiteral("id, space_id, name, icon, source_type");
}

// Call it only after step() has returned true, on a statement that selects spaceColumns() first.
// Flags are stored as integers, and a value other than zero reads as true.
SpaceRow readSpace(const sql::Statement& s)
{
    return SpaceRow{
        .id = s.text(0),
        .name = s.text(1),
        .icon = s.optText(2),
        .color = s.optInt64(3),
        .code = s.text(4),
        .itemSequence = s.int64(5),
        .taskListView = s.text(6),
        .tasksEnabled = s.int64(7) != 0,
        .goalsEnabled = s.int64(8) != 0,
        .allowSubtasks = s.int64(9) != 0,
        .maxTaskDepth = s.optInt64(10),
        .itemListsEnabled = s.int64(11) != 0,
        .createdAt = s.int64(12),
        .updatedAt = s.int64(13),
    };
}

// Latitude and longitude are read separately, so one can be present without the other.
ContextRow readContext(const sql::Statement& s)
{
    return ContextRow{
        .id = s.text(0),
        .name = s.text(1),
        .scheduleJson = s.optText(2),
        .locationName = s.optText(3),
        .latitude = s.optReal(4),
        .longitude = s.optReal(5),
    };
}

SourceRow readSource(const sql::Statement& s)
{
    return SourceRow{
        .id = s.text(0),
        .spaceId = s.text(1),
        .name = s.text(2),
        .icon = s.optText(3),
        .sourceType = s.text(4),
    };
}

// Checks the length alone; letter case and the kind of characters are left to the callers.
void checkCodeLength(const QString& code)
{
    // Counted in characters, not UTF-16 units.
    const auto length = code.toUcs4().size();
    if (length < 3 || length > 5)
        throw DataError(QStringLiteral("Space code must have 3 to 5 characters: \"%1\"").arg(code));
}

void insertSpace(sql::Connection& connection, const SpaceRowFields& fields)
{
    if (fields.code)
        checkCodeLength(*fields.code);
    rows::insertRow(connection, QStringLiteral("spaces"), fields.columns());
}

// The id parameter picks the row to change, while fields.id would be a new value for the column;
// SpaceRepository::update leaves it unset. Without a code there is no length check.
int updateSpace(sql::Connection& connection, const QString& id, const SpaceRowFields& fields)
{
    if (fields.code)
        checkCodeLength(*fields.code);
    return rows::updateRows(connection, QStringLiteral("spaces"), fields.columns(), QStringLiteral("id"), id);
}

} // namespace space_rows
