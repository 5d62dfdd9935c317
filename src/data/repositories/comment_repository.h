#pragma once

#include "data/models/comment.h"

#include <QFuture>
#include <QList>
#include <QString>

class AppDatabase;
class Clock;
class IdGenerator;

// Stores the comments written on items. Callers trim the body and refuse an empty one.
class CommentRepository {
public:
    CommentRepository(AppDatabase& db, IdGenerator& ids, Clock& clock);

    // The item's comments, oldest first.
    QFuture<QList<Comment>> forSpaceItem(const QString& itemId);
    // Adds a user comment created now and gives its id.
    QFuture<QString> insert(const QString& itemId, const QString& body);
    // Changes the text; the comment keeps its creation time and so its place.
    QFuture<void> updateComment(const QString& commentId, const QString& body);
    QFuture<void> deleteComment(const QString& commentId);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
    Clock& m_clock;
};
