#pragma once

#include "data/models/context.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

class AppDatabase;
class IdGenerator;

// Stores contexts and which spaces belong to them.
class ContextRepository {
public:
    ContextRepository(AppDatabase& db, IdGenerator& ids);

    // Every context in storage order. A stored schedule is read and checked, then dropped: a
    // schedule that cannot be read fails the whole load with a FormatError.
    QFuture<QList<Context>> getAll();
    // Inserts a context with only its id and name, and reads it back.
    QFuture<Context> create(const QString& name);
    QFuture<void> update(const QString& contextId, const QString& name);
    // Deletes the context; its memberships go with it, its spaces and items stay.
    QFuture<void> remove(const QString& contextId);
    // Replaces the context's members with `spaceIds`, in that order, in one transaction: a repeated
    // or unknown space id fails the whole step and the previous members stay.
    QFuture<void> setSpaceIds(const QString& contextId, const QStringList& spaceIds);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
};
