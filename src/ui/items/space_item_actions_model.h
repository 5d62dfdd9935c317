#pragma once

#include "data/models/items/space_item.h"
#include "ui/controls/view_model.h"

#include <QVariant>

// The actions in an item's detail screen title bar: the entries of the kind's menu that the app
// offers so far, the texts of their confirmations, and the writes through the kind's model view.
// A finished delete emits `itemDeleted`, on which the screen closes.
class SpaceItemActionsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The item the screen shows now (SpaceItemScreenModel::item).
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool isGoal READ isGoal NOTIFY itemChanged)
    Q_PROPERTY(bool isList READ isList NOTIFY itemChanged)
    // "Mark done": goals that are not done yet.
    Q_PROPERTY(bool canMarkDone READ canMarkDone NOTIFY itemChanged)
    // "Delete checked items": lists with at least one checked entry.
    Q_PROPERTY(bool hasCheckedEntries READ hasCheckedEntries NOTIFY itemChanged)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY itemChanged)
    Q_PROPERTY(QString deleteText READ deleteText NOTIFY itemChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QVariant item() const;
    void setItem(const QVariant& item);
    [[nodiscard]] bool isGoal() const;
    [[nodiscard]] bool isList() const;
    [[nodiscard]] bool canMarkDone() const;
    [[nodiscard]] bool hasCheckedEntries() const;
    [[nodiscard]] QString deleteTitle() const;
    [[nodiscard]] QString deleteText() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    // Each starts one write and returns whether it did; a failed write ends without a message.
    Q_INVOKABLE bool markDone();
    Q_INVOKABLE bool deleteCheckedItems();
    Q_INVOKABLE bool deleteItem();

Q_SIGNALS:
    void itemChanged();
    void busyChanged();
    void itemDeleted();

protected:
    void build(BuildRef&) override {}

private:
    Task<void> run(std::function<Task<void>(QPointer<state::Container>)> write, bool deletes);
    void setBusy(bool busy);

    std::shared_ptr<const SpaceItem> m_item;
    bool m_busy = false;
};
