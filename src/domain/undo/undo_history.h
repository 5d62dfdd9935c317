#pragma once

#include "foundation/task.h"
#include "state/container.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

// The run's one-tap changes that can be taken back, newest last, up to `depth` of them. Each holds
// what its write changed in the stored rows; undoing restores those rows exactly (ids, times,
// order, checked states, tracker entries), in one transaction, or is refused when one of them has
// changed again since, and then changes nothing.
class UndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int depth = 20;

    struct Change {
        QString label;
        QByteArray changeset;
    };

    using QObject::QObject;

    [[nodiscard]] int count() const { return static_cast<int>(m_changes.size()); }
    [[nodiscard]] QString latestLabel() const
    {
        return m_changes.isEmpty() ? QString() : m_changes.last().label;
    }

    // Keeps a change that was made (a change that wrote nothing is not kept).
    void push(const QString& label, const QByteArray& changeset);

    // Takes the newest change back and refreshes the screens; false when there was none, it was
    // refused or it failed (the signals say which).
    Task<bool> undoLatest(QPointer<state::Container> container);

    // Recordings and undos take turns: each one starts after the one queued before it has ended,
    // so two quick taps are never recorded into one change. Returns the end to wait for (a
    // finished future when nothing is running) and queues `end` as the next one.
    QFuture<void> takeTurn(QFuture<void> end);

Q_SIGNALS:
    // A change was kept: "Marked Call the plumber done".
    void recorded(const QString& label);
    // A change was taken back.
    void undone(const QString& label);
    // A change could not be taken back: "Can't undo: {reason}".
    void refused(const QString& message);

private:
    QList<Change> m_changes;
    QFuture<void> m_lastTurn = QtFuture::makeReadyFuture();
};

// The run's undo history.
extern const state::Provider<std::shared_ptr<UndoHistory>> undoHistoryProvider;

// Runs `write` (writes through the repositories, in one or several steps) and keeps what it changed
// in the run's history under `label`. A failed write keeps nothing and fails as it would have.
Task<void> recordUndoable(QPointer<state::Container> container, QString label,
                          std::function<Task<void>()> write);
