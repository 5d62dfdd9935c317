/*
 * Turns the signals of the undo history into toast messages. `build` subscribes to the history and
 * moves the subscription when it finds another one; a recorded change then gives a message with
 * the undo offer, an undone or refused one a message without it. `undo` goes straight to the
 * history and reads nothing of the toast's state.
 */
#include "ui/shell/undo_toast_model.h"

#include "domain/undo/undo_history.h"
#include "foundation/translated_texts.h"
#include "ui/controls/item_accessibility.h"

UndoToastModel::UndoToastModel(QObject* parent) : ViewModel(parent) {}

void UndoToastModel::build(BuildRef&)
{
    state::Container* c = container();
    UndoHistory* history = c ? c->read(undoHistoryProvider).get() : nullptr;
    // A rebuild that finds the same history stops here; connecting again would show each message
    // twice.
    if (history == m_history)
        return;
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = history;
    if (!history)
        return;
    connect(history, &UndoHistory::recorded, this, [this](const QString& label) { show(label, true); });
    connect(history, &UndoHistory::undone, this,
            [this](const QString& label) { show(ShellTexts::tr("Undone: %1").arg(label), false); });
    connect(history, &UndoHistory::refused, this, [this](const QString& message) { show(message, false); });
}

void UndoToastModel::show(const QString& message, bool offersUndo)
{
    m_message = message;
    m_offersUndo = offersUndo;
    ++m_serial;
    Q_EMIT messageChanged();
}

void UndoToastModel::undo()
{
    if (state::Container* c = container()) [[maybe_unused]]
        Task<bool> undoing = c->read(undoHistoryProvider)->undoLatest(QPointer<state::Container>(c));
}

void UndoToastModel::announce(QObject* item) const
{
    announceAlert(item);
}
