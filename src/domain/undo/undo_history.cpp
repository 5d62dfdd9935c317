#include "domain/undo/undo_history.h"

#include "data/database/app_database.h"
#include "data/database/change_recording.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "foundation/errors.h"
#include "foundation/log_categories.h"
#include "foundation/translated_texts.h"

#include <QLoggingCategory>
#include <QPromise>

namespace {

// One turn of the history: ends when it goes out of scope, however the coroutine holding it ends.
class Turn {
public:
    explicit Turn(UndoHistory& history)
    {
        m_end.start();
        m_before = history.takeTurn(m_end.future());
    }
    ~Turn() { m_end.finish(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    // Waits until the turn queued before this one has ended.
    Task<void> wait()
    {
        if (!m_before.isFinished())
            co_await m_before;
    }

private:
    QPromise<void> m_end;
    QFuture<void> m_before;
};

} // namespace

const state::Provider<std::shared_ptr<UndoHistory>> undoHistoryProvider{
    [](state::Ref&) { return std::make_shared<UndoHistory>(); }};

void UndoHistory::push(const QString& label, const QByteArray& changeset)
{
    if (changeset.isEmpty())
        return;
    m_changes.append({label, changeset});
    while (m_changes.size() > depth)
        m_changes.removeFirst();
    Q_EMIT recorded(label);
}

QFuture<void> UndoHistory::takeTurn(QFuture<void> end)
{
    QFuture<void> before = m_lastTurn;
    m_lastTurn = std::move(end);
    return before;
}

Task<bool> UndoHistory::undoLatest(QPointer<state::Container> container)
{
    if (!container)
        co_return false;
    const QPointer<UndoHistory> self(this);
    // After the change being recorded (a Ctrl+Z right after a tap takes that tap back) and after
    // the undo before it (a second Ctrl+Z takes the change before).
    Turn turn(*this);
    co_await turn.wait();
    if (!self || !container || m_changes.isEmpty())
        co_return false;
    const Change change = m_changes.takeLast();
    std::shared_ptr<AppDatabase> db = container->read(dbProvider);
    bool done = false;
    QString message;
    try {
        QFuture<void> reverted = changes::revertRecorded(*db, change.changeset);
        co_await reverted;
        done = true;
    } catch (const StateError& e) {
        // Applied over a newer change it would lose that one: the older change is dropped.
        message = ShellTexts::tr("Can't undo: %1").arg(e.message());
    } catch (const AppError& e) {
        message = ShellTexts::tr("Can't undo: %1").arg(e.message());
        qCWarning(lcDomain) << "An undo failed:" << e.message();
    }
    if (!self)
        co_return done;
    if (container && done) {
        // Every screen reads again what is stored: an undo may touch any item.
        container->invalidate(spaceRepositoryProvider);
        container->invalidate(contextRepositoryProvider);
        container->invalidate(spaceItemRepositoryProvider);
        container->invalidate(taskRepositoryProvider);
        container->invalidate(itemListRepositoryProvider);
        container->invalidate(trackerRepositoryProvider);
        container->invalidate(commentRepositoryProvider);
    }
    if (done)
        Q_EMIT undone(change.label);
    else
        Q_EMIT refused(message);
    co_return done;
}

Task<void> recordUndoable(QPointer<state::Container> container, QString label,
                          std::function<Task<void>()> write)
{
    if (!container)
        co_return;
    std::shared_ptr<AppDatabase> db = container->read(dbProvider);
    std::shared_ptr<UndoHistory> history = container->read(undoHistoryProvider);
    // The recording starts before the write's first statement and ends after its last one (a status
    // change writes each subtask in turn); one change is recorded at a time.
    Turn turn(*history);
    co_await turn.wait();
    if (!container)
        co_return;
    QFuture<void> started = changes::startRecording(*db);
    std::exception_ptr failure;
    try {
        Task<void> writing = write();
        co_await writing;
    } catch (...) {
        failure = std::current_exception();
    }
    QByteArray changeset;
    try {
        QFuture<QByteArray> finished = changes::finishRecording(*db);
        co_await started;
        changeset = co_await finished;
    } catch (const AppError& e) {
        qCWarning(lcDomain) << "A change was made but cannot be undone:" << e.message();
    }
    if (failure)
        std::rethrow_exception(failure);
    history->push(label, changeset);
}
