/*
 * Stores contexts and their links to spaces. Reads share one column list and pass through
 * toContext, so getAll and create build a Context the same way. Changes to the contexts table run
 * as single jobs, while replacing a context's spaces takes a transaction because it needs several
 * statements that belong together.
 */
#include "data/repositories/context_repository.h"

#include "data/database/app_database.h"
#include "data/repositories/space_rows.h"
#include "data/serializers/schedule_serializer.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"

namespace {

// Whatever the schedule parser throws passes through, so one unreadable schedule fails the whole
// of getAll, not just its own context. A row without a schedule skips the check.
Context toContext(const ContextRow& row)
{
    // The schedule carries no behaviour; it is only required to stay readable.
    if (row.scheduleJson)
        (void)scheduleFromJson(*row.scheduleJson);
    return Context{.id = row.id, .name = row.name};
}

} // namespace

ContextRepository::ContextRepository(AppDatabase& db, IdGenerator& ids) : m_db(db), m_ids(ids) {}

QFuture<QList<Context>> ContextRepository::getAll()
{
    return m_db.run([](sql::Connection& c) {
        QList<Context> contexts;
        // SQL promises no order by itself; sorting by rowid keeps the list steady between reads.
        auto s = c.prepare(
            QStringLiteral("SELECT %1 FROM contexts ORDER BY rowid").arg(space_rows::contextColumns()));
        while (s.step())
            contexts << toContext(space_rows::readContext(s));
        return contexts;
    });
}

QFuture<Context> ContextRepository::create(const QString& name)
{
    const ContextRowFields row{
        .id = m_ids.newId(),
        .name = name,
        .scheduleJson = std::optional<QString>(),
        .locationName = std::optional<QString>(),
        .latitude = std::optional<double>(),
        .longitude = std::optional<double>(),
    };
    return m_db.run([row](sql::Connection& c) {
        rows::insertRow(c, QStringLiteral("contexts"), row.columns());
        auto s = c.prepare(
            QStringLiteral("SELECT %1 FROM contexts WHERE id = ?").arg(space_rows::contextColumns()));
        s.bindAll(*row.id);
        // The row was inserted earlier in this same job, so finding none is an error and not an
        // empty result.
        if (!s.step())
            throw DataError(QStringLiteral("The new context %1 could not be read back").arg(*row.id));
        return toContext(space_rows::readContext(s));
    });
}

QFuture<void> ContextRepository::update(const QString& contextId, const QString& name)
{
    ContextRowFields row;
    // Only the name is set, so this row carries no new value for the schedule or location.
    row.name = name;
    return m_db.run([contextId, row](sql::Connection& c) {
        rows::updateRows(c, QStringLiteral("contexts"), row.columns(), QStringLiteral("id"), contextId);
    });
}

QFuture<void> ContextRepository::remove(const QString& contextId)
{
    return m_db.run([contextId](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM contexts WHERE id = ?")).bindAll(contextId).run();
    });
}

QFuture<void> ContextRepository::setSpaceIds(const QString& contextId, const QStringList& spaceIds)
{
    // Replaces the whole list: with spaces A and B stored, passing B and C leaves B and C, and an
    // empty list leaves none. The transaction keeps a failed insert from losing the old links.
    return m_db.transaction([contextId, spaceIds](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM space_contexts WHERE context_id = ?")).bindAll(contextId).run();
        auto insert =
            c.prepare(QStringLiteral("INSERT INTO space_contexts (space_id, context_id) VALUES (?, ?)"));
        for (const QString& spaceId : spaceIds) {
            const SpaceContext membership{.spaceId = spaceId, .contextId = contextId};
            insert.bindAll(membership.spaceId, membership.contextId);
            insert.run();
            // The statement is reused for the next id, and SQLite requires a reset before it can
            // be bound again.
            insert.reset();
        }
    });
}
