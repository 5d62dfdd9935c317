#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace state {
class Container;
}

// Seeds the test engine's database through the repositories and refreshes the providers, so the
// QML tests look at real stored data. Every call waits for its writes to finish.
class HomeTestData : public QObject {
    Q_OBJECT

public:
    HomeTestData(state::Container& container, QObject* parent);

    // Deletes every space and context, selects All of Me and starts counting writes afresh.
    Q_INVOKABLE void clearAll();
    // The new space's id. `color` is a 32-bit ARGB number, 0 for none.
    Q_INVOKABLE QString createSpace(const QString& name, const QString& code, double color = 0,
                                    const QString& icon = {});
    Q_INVOKABLE void setSpaceFeatures(const QString& spaceId, bool tasks, bool lists, bool goals);
    Q_INVOKABLE QString createContext(const QString& name, const QStringList& spaceIds);
    Q_INVOKABLE void deleteContext(const QString& contextId);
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
    // How many committed writes changed the item table since clearAll.
    Q_INVOKABLE int itemWrites() const { return m_itemWrites; }
    // Returns once the database worker has finished every job sent so far and the screens have
    // handled what those jobs answered, twice over, so work a handled answer starts is done too.
    Q_INVOKABLE void settle();

private:
    void setFlag(const QString& itemId, const QVariantMap& options);
    void refreshAll();

    state::Container& m_container;
    int m_itemWrites = 0;
    bool m_listening = false;
};
