#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace state {
class Container;
}

// The Qt Quick tests' one seeder, `testData`: seeds the test engine's database through the
// repositories and refreshes the providers, so the tests look at real stored data; reads back what
// the screens stored; and changes single items as other screens would, so a detail screen test can
// see its item change or go away elsewhere. Every call waits for its database work.
class ItemTestData : public QObject {
    Q_OBJECT

public:
    ItemTestData(state::Container& container, QObject* parent);

    // Deletes every space and context, shows the home screen with All of Me and the "home" context,
    // and starts counting writes afresh.
    Q_INVOKABLE void reset();
    // The new space's id. `color` is a 32-bit ARGB number, 0 for none; `icon` in its stored form
    // ("material:park", "emoji:…") or empty.
    Q_INVOKABLE QString createSpace(const QString& name, const QString& code, double color = 0,
                                    const QString& icon = {});
    Q_INVOKABLE void setSpaceFeatures(const QString& spaceId, bool tasks, bool lists, bool goals);
    Q_INVOKABLE QString createContext(const QString& name, const QStringList& spaceIds);
    Q_INVOKABLE void deleteContext(const QString& contextId);
    // Stores a context's spaces without refreshing anything: screens keep showing the old ones.
    Q_INVOKABLE void storeContextSpacesQuietly(const QString& contextId, const QStringList& spaceIds);
    // A task; `options` may hold dueInDays (int), priority (0-4), status (a TaskStatus name), flag,
    // parent (a task id), description, and recurrence and reminder as their stored JSON.
    Q_INVOKABLE QString createTask(const QString& spaceId, const QString& title,
                                   const QVariantMap& options = {});
    Q_INVOKABLE QString createList(const QString& spaceId, const QString& title,
                                   const QStringList& entries = {});
    // A goal of kind "goalBasic", "goalAccumulate", "goalPosition", "goalCompound", "goalValue" or
    // "goalInterval"; `options` may hold flag and target.
    Q_INVOKABLE QString createGoal(const QString& spaceId, const QString& kind, const QString& title,
                                   const QVariantMap& options = {});
    // The stored flag of an item.
    Q_INVOKABLE QString storedFlag(const QString& itemId);
    // How many committed writes changed the item table since reset.
    Q_INVOKABLE int itemWrites() const { return m_itemWrites; }
    // Returns once the database worker has finished every job sent so far and the screens have
    // handled what those jobs answered, twice over, so work a handled answer starts is done too.
    Q_INVOKABLE void settle();
    // [{id, name, code, hasColor, icon, allowSubtasks, hasMaxTaskDepth}] of the stored spaces.
    Q_INVOKABLE QVariantList storedSpaces();
    // [{id, name, spaceIds}] of the stored contexts.
    Q_INVOKABLE QVariantList storedContexts();
    Q_INVOKABLE QString activeContextId() const;
    Q_INVOKABLE void setActiveContextId(const QString& id);

    // The stored item as a card hands it to its detail screen; undefined when there is none.
    Q_INVOKABLE QVariant itemHandle(const QString& itemId);
    // Stores the item with `changes` (title, description: a text or null for none) and refreshes.
    Q_INVOKABLE void editItem(const QString& itemId, const QVariantMap& changes);
    Q_INVOKABLE void deleteItem(const QString& itemId);
    Q_INVOKABLE void deleteSpace(const QString& spaceId);
    // Checks the list's entry titled `title`.
    Q_INVOKABLE void checkEntry(const QString& listId, const QString& title);
    // Whether the item is still stored.
    Q_INVOKABLE bool exists(const QString& itemId);
    // The stored status name of a goal or list ("newItem", "done" …).
    Q_INVOKABLE QString storedStatus(const QString& itemId);
    // The item's stored row as the database holds it: the columns by name (milliseconds for
    // date-times), its id, type, code and flag, and "details" as its JSON object; empty when there is
    // no row.
    Q_INVOKABLE QVariantMap storedRow(const QString& itemId);
    // Every item of the space as storedRow gives it (with "id", "itemType" and "codeId"), in storage
    // order.
    Q_INVOKABLE QVariantList storedRows(const QString& spaceId);
    // The ids of every task of the space, all levels.
    Q_INVOKABLE QStringList taskIds(const QString& spaceId);
    // The ids of every item list of the space.
    Q_INVOKABLE QStringList listIds(const QString& spaceId);
    // How many entries the list has, checked or not.
    Q_INVOKABLE int entryCount(const QString& listId);
    // The list's stored entries in stored order: [{title, checked}].
    Q_INVOKABLE QVariantList entries(const QString& listId);
    // Stores a goal with `changes`: unit (a text), target, childTarget, targetHoursPerDay (a number
    // or null), startingPosition, parentId; then refreshes.
    Q_INVOKABLE void setGoalFields(const QString& goalId, const QVariantMap& changes);
    // Logs `perDay` entries into the goal's tracker on each of the last `days` days up to today,
    // as its log button would have on those days (basic: one occurrence, accumulate: an amount,
    // value: a reading), and refreshes the tracker data.
    Q_INVOKABLE void logDailyEntries(const QString& goalId, int days, int perDay = 1);
    // Logs `count` entries into the goal's tracker, one every `stepMinutes` minutes back from now, in
    // one transaction (basic, accumulate and value goals as logDailyEntries), and refreshes.
    Q_INVOKABLE void logManyEntries(const QString& goalId, int count, int stepMinutes);
    // Stores a comment on the item as another screen would (the current time, refreshed at once);
    // `type` "user" or "action". Gives its id.
    Q_INVOKABLE QString addComment(const QString& itemId, const QString& body,
                                   const QString& type = QStringLiteral("user"));
    // The item's stored comment rows, oldest first: [{id, body, type, createdAt, updatedAt}] with the
    // times in milliseconds.
    Q_INVOKABLE QVariantList commentRows(const QString& itemId);
    // How many tracker entries the goal's trackers hold.
    Q_INVOKABLE int trackerEntryCount(const QString& goalId);
    // Moves the engine's pinned clock on, so later changes are later.
    Q_INVOKABLE void advanceClock(int minutes);
    // While on, every write to the database fails as on a read-only file; reads still work.
    Q_INVOKABLE void refuseWrites(bool on);

private:
    void refresh();
    void setFlag(const QString& itemId, const QVariantMap& options);
    QStringList idsOfType(const QString& spaceId, const QString& itemType);

    state::Container& m_container;
    int m_itemWrites = 0;
    bool m_listening = false;
};
