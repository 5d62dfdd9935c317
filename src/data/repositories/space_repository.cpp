/*
 * Reads spaces rows into Space models and writes new or edited ones back. Each public method
 * captures its arguments by value and hands a job to m_db; the free functions here run inside such
 * jobs on the connection they are given, so one job can combine several of them. A Space is put
 * together from three tables: its own row, its sources and its context memberships. New ids and
 * the current time are taken before the job is handed over. The code lock in update and the answer
 * of hasAnyItems rest on the same item check.
 */
#include "data/repositories/space_repository.h"

#include "data/database/app_database.h"
#include "data/repositories/space_rows.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"

#include <QStringList>

const QString SpaceRepository::codeLockedMessage =
    QStringLiteral("Space code is locked once the space has items and cannot be changed.");

namespace {

// Used both to fill a Space and to find its items, which hang on sources rather than on the space
// itself. Ordering by rowid keeps the list stable between reads.
QStringList sourceIdsOf(sql::Connection& c, const QString& spaceId)
{
    QStringList ids;
    auto s = c.prepare(QStringLiteral("SELECT id FROM sources WHERE space_id = ? ORDER BY rowid"));
    s.bindAll(spaceId);
    while (s.step())
        ids << s.text(0);
    return ids;
}

// Runs two more queries for each space, so getAll over 10 spaces issues 1 + 10 * 2 = 21
// statements. An icon, colour or depth stored as NULL is passed on as absent rather than as a
// default.
Space assemble(sql::Connection& c, const SpaceRow& row)
{
    Space space{
        .id = row.id,
        .name = row.name,
        .code = row.code,
        .icon = AppIcon::fromString(row.icon),
        // The low 32 bits are the ARGB value, however the integer was stored.
        .color =
            row.color ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*row.color)) : std::nullopt,
        .tasksEnabled = row.tasksEnabled,
        .goalsEnabled = row.goalsEnabled,
        .allowSubtasks = row.allowSubtasks,
        .maxTaskDepth =
            row.maxTaskDepth ? std::optional<int>(static_cast<int>(*row.maxTaskDepth)) : std::nullopt,
        .itemListsEnabled = row.itemListsEnabled,
        .sources = {},
        .contextIds = {},
    };
    for (const QString& id : sourceIdsOf(c, row.id))
        space.sources.append(LocalSource{id});
    auto s =
        c.prepare(QStringLiteral("SELECT context_id FROM space_contexts WHERE space_id = ? ORDER BY rowid"));
    s.bindAll(row.id);
    while (s.step())
        space.contextIds << s.text(0);
    return space;
}

std::optional<Space> getSpace(sql::Connection& c, const QString& spaceId)
{
    auto s = c.prepare(QStringLiteral("SELECT %1 FROM spaces WHERE id = ?").arg(space_rows::spaceColumns()));
    s.bindAll(spaceId);
    if (!s.step())
        return std::nullopt;
    const SpaceRow row = space_rows::readSpace(s);
    return assemble(c, row);
}

// Counts items of whatever type, since the query does not filter on it, and stops at the first
// match.
bool spaceHasItems(sql::Connection& c, const QString& spaceId)
{
    const QStringList sources = sourceIdsOf(c, spaceId);
    // Without a source there is nothing that could hold an item, and the IN list below would have
    // no placeholders.
    if (sources.isEmpty())
        return false;
    QStringList marks;
    // Only the number of placeholders goes into the SQL text; the ids themselves are bound. Two
    // sources give "IN (?, ?)".
    for (qsizetype i = 0; i < sources.size(); ++i)
        marks << QStringLiteral("?");
    auto s = c.prepare(QStringLiteral("SELECT 1 FROM space_items WHERE source_id IN (%1) LIMIT 1")
                           .arg(marks.join(QStringLiteral(", "))));
    // SQLite numbers parameters from 1, so sources[0] binds to parameter 1.
    for (int i = 0; i < sources.size(); ++i)
        s.bind(i + 1, sources[i]);
    return s.step();
}

// Widening from unsigned keeps the number positive: opaque black, 0xFF000000, is stored as
// 4278190080, and the cast in assemble brings back the same 32 bits. No colour becomes NULL.
std::optional<std::int64_t> storedColor(const std::optional<std::uint32_t>& color)
{
    return color ? std::optional<std::int64_t>(std::int64_t{*color}) : std::nullopt;
}

std::optional<std::int64_t> storedDepth(const std::optional<int>& depth)
{
    return depth ? std::optional<std::int64_t>(std::int64_t{*depth}) : std::nullopt;
}

} // namespace

SpaceRepository::SpaceRepository(AppDatabase& db, IdGenerator& ids, Clock& clock)
    : m_db(db), m_ids(ids), m_clock(clock)
{
}

// The rows are collected first and the statement goes out of scope before assemble starts its own
// queries on the same connection.
QFuture<QList<Space>> SpaceRepository::getAll()
{
    return m_db.run([](sql::Connection& c) {
        QList<SpaceRow> rows;
        {
            auto s = c.prepare(
                QStringLiteral("SELECT %1 FROM spaces ORDER BY rowid").arg(space_rows::spaceColumns()));
            while (s.step())
                rows << space_rows::readSpace(s);
        }
        QList<Space> spaces;
        spaces.reserve(rows.size());
        for (const SpaceRow& row : rows)
            spaces << assemble(c, row);
        return spaces;
    });
}

QFuture<std::optional<Space>> SpaceRepository::get(const QString& spaceId)
{
    return m_db.run([spaceId](sql::Connection& c) { return getSpace(c, spaceId); });
}

// Goes from the source to its space id and then loads the space as get does; the result is empty
// when either of the two rows is missing.
QFuture<std::optional<Space>> SpaceRepository::getBySourceId(const QString& sourceId)
{
    return m_db.run([sourceId](sql::Connection& c) -> std::optional<Space> {
        auto s =
            c.prepare(QStringLiteral("SELECT %1 FROM sources WHERE id = ?").arg(space_rows::sourceColumns()));
        s.bindAll(sourceId);
        if (!s.step())
            return std::nullopt;
        const SourceRow source = space_rows::readSource(s);
        return getSpace(c, source.spaceId);
    });
}

QFuture<QList<Space>> SpaceRepository::getByContextId(const QString& contextId)
{
    return m_db.run([contextId](sql::Connection& c) {
        QStringList spaceIds;
        {
            auto s = c.prepare(
                QStringLiteral("SELECT space_id FROM space_contexts WHERE context_id = ? ORDER BY rowid"));
            s.bindAll(contextId);
            while (s.step())
                spaceIds << s.text(0);
        }
        QList<Space> spaces;
        for (const QString& id : spaceIds) {
            if (auto space = getSpace(c, id))
                spaces << std::move(*space);
        }
        return spaces;
    });
}

QFuture<Space> SpaceRepository::create(const NewSpace& space)
{
    // Both ids are made up front because the source row has to name the space it belongs to.
    const QString spaceId = m_ids.newId();
    const QString sourceId = m_ids.newId();
    const std::int64_t now = sql::toMillis(m_clock.now());
    // A field set to std::nullopt here, such as itemSequence, is left out of the INSERT, so the
    // column takes the table's default. A missing icon or colour is different: it is given, with
    // NULL as its value.
    const SpaceRowFields row{
        .id = spaceId,
        .name = space.name,
        .icon = space.icon ? std::optional<QString>(space.icon->toString()) : std::nullopt,
        .color = storedColor(space.color),
        .code = space.code,
        .itemSequence = std::nullopt,
        .taskListView = QStringLiteral("card"),
        .tasksEnabled = space.tasksEnabled,
        .goalsEnabled = space.goalsEnabled,
        .allowSubtasks = space.allowSubtasks,
        .maxTaskDepth = storedDepth(space.maxTaskDepth),
        .itemListsEnabled = space.itemListsEnabled,
        .createdAt = now,
        .updatedAt = now,
    };
    const SourceRowFields source{
        .id = sourceId,
        .spaceId = spaceId,
        .name = QStringLiteral("Local"),
        .icon = std::nullopt,
        .sourceType = std::nullopt,
    };
    // One transaction: a space without its source could never hold an item, so a crash or a failure
    // between the two inserts must leave neither.
    return m_db.transaction([row, source, spaceId](sql::Connection& c) {
        // The space goes in first because the source refers to it. insertSpace checks the code
        // length before it writes.
        space_rows::insertSpace(c, row);
        rows::insertRow(c, QStringLiteral("sources"), source.columns());
        // Reading back returns the space as stored, with its new source in the list, instead of a
        // model built from the arguments.
        auto created = getSpace(c, spaceId);
        if (!created)
            throw DataError(QStringLiteral("The new space %1 could not be read back").arg(spaceId));
        return *created;
    });
}

QFuture<void> SpaceRepository::update(const QString& spaceId, const SpaceChanges& changes)
{
    // Fields left unset are not written, so the id, the creation time, the item sequence and the
    // task list view keep their stored values.
    SpaceRowFields row;
    row.name = changes.name;
    row.code = changes.code;
    // The clear flag wins over a value given along with it. Assigning an empty inner optional
    // marks the column as given with NULL, while leaving the field alone would keep the stored
    // value. Colour and depth below follow the same pattern.
    if (changes.clearIcon)
        row.icon = std::optional<QString>();
    else if (changes.icon)
        row.icon = changes.icon->toString();
    if (changes.clearColor)
        row.color = std::optional<std::int64_t>();
    else if (changes.color)
        row.color = storedColor(changes.color);
    if (changes.clearMaxTaskDepth)
        row.maxTaskDepth = std::optional<std::int64_t>();
    else if (changes.maxTaskDepth)
        row.maxTaskDepth = storedDepth(changes.maxTaskDepth);
    row.tasksEnabled = changes.tasksEnabled;
    row.goalsEnabled = changes.goalsEnabled;
    row.allowSubtasks = changes.allowSubtasks;
    row.itemListsEnabled = changes.itemListsEnabled;
    row.updatedAt = sql::toMillis(m_clock.now());
    // The item check and the write share one job. The lock is tested before the length, so a code
    // of the wrong length on a space with items fails with the StateError, not the DataError.
    return m_db.run([spaceId, row](sql::Connection& c) {
        // Every item code starts with the space code, so a space with items keeps its code.
        if (row.code && spaceHasItems(c, spaceId))
            throw StateError(codeLockedMessage);
        space_rows::updateSpace(c, spaceId, row);
    });
}

QFuture<void> SpaceRepository::remove(const QString& spaceId)
{
    return m_db.run([spaceId](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM spaces WHERE id = ?")).bindAll(spaceId).run();
    });
}

QFuture<bool> SpaceRepository::hasAnyItems(const QString& spaceId)
{
    return m_db.run([spaceId](sql::Connection& c) { return spaceHasItems(c, spaceId); });
}

// Needs two statements because "id <> NULL" is never true in SQL: binding an absent id to the
// first one would report every code as free.
QFuture<bool> SpaceRepository::isCodeTaken(const QString& code, const std::optional<QString>& exceptSpaceId)
{
    return m_db.run([code, exceptSpaceId](sql::Connection& c) {
        if (exceptSpaceId) {
            auto s = c.prepare(QStringLiteral("SELECT 1 FROM spaces WHERE code = ? AND id <> ? LIMIT 1"));
            s.bindAll(code, *exceptSpaceId);
            return s.step();
        }
        auto s = c.prepare(QStringLiteral("SELECT 1 FROM spaces WHERE code = ? LIMIT 1"));
        s.bindAll(code);
        return s.step();
    });
}

// The result has 3 to 5 characters and so passes checkCodeLength, but it may already be in use;
// isCodeTaken answers that. "My Big Project" gives "MBP", "Go" gives "GOX" and "Household" gives
// "HOUSE".
QString SpaceRepository::suggestCode(const QString& name)
{
    // Words are runs of non-space characters, counted in code points so that a character outside
    // the basic plane counts once.
    QList<QList<char32_t>> words;
    QList<char32_t> word;
    for (const char32_t ch : name.toUcs4()) {
        // A word is closed only when it has characters, so repeated or leading spaces add no empty
        // word, on which first() below would be invalid.
        if (QChar::isSpace(ch)) {
            if (!word.isEmpty())
                words << std::exchange(word, {});
        } else {
            word << ch;
        }
    }
    // The last word has no space after it to close it.
    if (!word.isEmpty())
        words << word;

    QList<char32_t> raw;
    if (words.size() >= 3) {
        for (qsizetype i = 0; i < std::min<qsizetype>(words.size(), 5); ++i)
            raw << words[i].first();
    } else if (words.size() == 2) {
        // "Garden Work" gives "GARW". A first word shorter than three characters is taken whole,
        // so "My House" gives "MYH".
        raw << words[0].mid(0, 3) << words[1].first();
    } else if (words.size() == 1) {
        raw = words[0];
    } else {
        // Reached for an empty name or one made only of spaces.
        return QStringLiteral("SPC");
    }

    // Upper-casing comes before the filter, which would otherwise drop all lower-case letters. It
    // can also lengthen the text: "Straße" becomes "STRASSE" and is cut to "STRAS".
    const QString upper = QString::fromUcs4(raw.constData(), raw.size()).toUpper();
    QString code;
    for (const QChar ch : upper) {
        if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
            (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')))
            code += ch;
    }
    // The filter can leave little or nothing: "Été 2024" becomes "ÉTÉ2", then "T2", then "T2X",
    // and a name without Latin letters or digits ends as "XXX".
    if (code.size() < 3)
        return code.leftJustified(3, QLatin1Char('X'));
    return code.left(5);
}
