#pragma once

#include "data/models/app_icon.h"
#include "data/models/space.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class AppDatabase;
class Clock;
class IdGenerator;

// What a new space is made of. The code is stored as given: callers trim and upper-case it.
struct NewSpace {
    QString name;
    QString code;
    std::optional<AppIcon> icon;
    std::optional<std::uint32_t> color;
    bool tasksEnabled = true;
    bool goalsEnabled = true;
    bool allowSubtasks = true;
    bool itemListsEnabled = true;
    std::optional<int> maxTaskDepth;
};

// An edit of a space. The name and the four switches are always written; code, icon, colour and
// maximum depth only when given, and the clear flags write NULL instead.
struct SpaceChanges {
    QString name;
    std::optional<QString> code;
    std::optional<AppIcon> icon;
    std::optional<std::uint32_t> color;
    std::optional<int> maxTaskDepth;
    bool tasksEnabled = true;
    bool goalsEnabled = true;
    bool allowSubtasks = true;
    bool itemListsEnabled = true;
    bool clearIcon = false;
    bool clearColor = false;
    bool clearMaxTaskDepth = false;
};

// Stores spaces together with their one source each. Item codes are built from the space code,
// so the code is locked once the space holds any item.
class SpaceRepository {
public:
    SpaceRepository(AppDatabase& db, IdGenerator& ids, Clock& clock);

    static const QString codeLockedMessage;

    // Every space in storage order.
    QFuture<QList<Space>> getAll();
    QFuture<std::optional<Space>> get(const QString& spaceId);
    QFuture<std::optional<Space>> getBySourceId(const QString& sourceId);
    // The context's member spaces in membership order; spaces that no longer exist are left out.
    QFuture<QList<Space>> getByContextId(const QString& contextId);

    // Inserts the space and its source "Local", then reads the space back. A code of the wrong
    // length fails with a DataError and a taken code with SQLite's error; either leaves nothing behind.
    QFuture<Space> create(const NewSpace& space);
    // Fails with a StateError (codeLockedMessage) when a code is given for a space that has items,
    // even the unchanged code; nothing is written then.
    QFuture<void> update(const QString& spaceId, const SpaceChanges& changes);
    // Deletes the space; the database's cascades remove its sources, items, trackers and memberships.
    QFuture<void> remove(const QString& spaceId);

    // True when any item (subtasks and sub-goals included) belongs to one of the space's sources.
    QFuture<bool> hasAnyItems(const QString& spaceId);
    // True when another space than `exceptSpaceId` has exactly this code (case-sensitive).
    QFuture<bool> isCodeTaken(const QString& code,
                              const std::optional<QString>& exceptSpaceId = std::nullopt);

    // A code proposed from a space's name: initials of up to five words, or the first three
    // characters of the first word and the first of the second for two words, or the one word;
    // upper-cased, only A-Z and 0-9 kept, padded with X to three characters, cut to five.
    [[nodiscard]] static QString suggestCode(const QString& name);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
    Clock& m_clock;
};
