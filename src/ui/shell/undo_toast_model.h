#pragma once

#include "ui/controls/view_model.h"

#include <QPointer>
#include <QString>

class UndoHistory;

// What the undo toast shows: the newest change that can be taken back ("Deleted "Milk"") with
// "Undo", then what became of the undo. `undo()` (the toast's button, Ctrl+Z) takes the newest
// change back, whether or not the toast still shows.
class UndoToastModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The message offers "Undo".
    Q_PROPERTY(bool offersUndo READ offersUndo NOTIFY messageChanged)
    // Counts the messages, so a repeated one still shows the toast again.
    Q_PROPERTY(int serial READ serial NOTIFY messageChanged)

public:
    explicit UndoToastModel(QObject* parent = nullptr);

    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool offersUndo() const { return m_offersUndo; }
    [[nodiscard]] int serial() const { return m_serial; }

    Q_INVOKABLE void undo();
    // Tells screen readers about `item` (the toast) as an alert.
    Q_INVOKABLE void announce(QObject* item) const;

Q_SIGNALS:
    void messageChanged();

protected:
    void build(BuildRef& ref) override;

private:
    void show(const QString& message, bool offersUndo);

    QPointer<UndoHistory> m_history;
    QString m_message;
    bool m_offersUndo = false;
    int m_serial = 0;
};
