/*
 * Reads and writes the comments of an item through database jobs, each handing its result back as
 * a future. The jobs capture their arguments by value, so they do not depend on the caller's
 * strings outliving the call. Times and new ids are fixed before the job is handed over. An update
 * or delete whose id matches no row leaves the table unchanged.
 */
#include "data/repositories/comment_repository.h"

#include "data/database/app_database.h"
#include "data/repositories/comment_row.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"

namespace {

// An unknown type name fails the read.
Comment toComment(const CommentRow& row)
{
    // updatedAt is not passed on, so the time of an edit stays in the table.
    return Comment{row.id, row.spaceItemId, row.body, parseCommentType(row.type),
                   sql::fromMillis(row.createdAt)};
}

} // namespace

CommentRepository::CommentRepository(AppDatabase& db, IdGenerator& ids, Clock& clock)
    : m_db(db), m_ids(ids), m_clock(clock)
{
}

QFuture<QList<Comment>> CommentRepository::forSpaceItem(const QString& itemId)
{
    return m_db.run([itemId](sql::Connection& c) {
        // The rowid settles ties between comments created in the same millisecond, which could
        // otherwise come back in either order.
        auto s = c.prepare(
            QStringLiteral("SELECT id, space_item_id, body, type, created_at, updated_at FROM comments "
                           "WHERE space_item_id = ? ORDER BY created_at ASC, rowid ASC"));
        s.bindAll(itemId);
        QList<Comment> comments;
        // Columns are read by position, so the select list must follow the order of CommentRow's
        // fields; swapped texts would still compile.
        while (s.step())
            comments << toComment(
                CommentRow{s.text(0), s.text(1), s.text(2), s.text(3), s.int64(4), s.int64(5)});
        return comments;
    });
}

QFuture<QString> CommentRepository::insert(const QString& itemId, const QString& body)
{
    // A single clock reading fills both time columns, so a new comment starts with them equal.
    const std::int64_t now = sql::toMillis(m_clock.now());
    const CommentRow row{m_ids.newId(), itemId, body, commentTypeName(CommentType::user), now, now};
    return m_db.run([row](sql::Connection& c) {
        c.prepare(
             QStringLiteral("INSERT INTO comments (id, space_item_id, body, type, created_at, updated_at) "
                            "VALUES (?, ?, ?, ?, ?, ?)"))
            .bindAll(row.id, row.spaceItemId, row.body, row.type, row.createdAt, row.updatedAt)
            .run();
        return row.id;
    });
}

QFuture<void> CommentRepository::updateComment(const QString& commentId, const QString& body)
{
    const std::int64_t now = sql::toMillis(m_clock.now());
    return m_db.run([commentId, body, now](sql::Connection& c) {
        c.prepare(QStringLiteral("UPDATE comments SET body = ?, updated_at = ? WHERE id = ?"))
            .bindAll(body, now, commentId)
            .run();
    });
}

QFuture<void> CommentRepository::deleteComment(const QString& commentId)
{
    return m_db.run([commentId](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM comments WHERE id = ?")).bindAll(commentId).run();
    });
}
