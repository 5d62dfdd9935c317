#pragma once

#include "data/models/items/space_item.h"
#include "foundation/task.h"
#include "ui/controls/view_model.h"
#include "ui/lists/list_entry_rows_model.h"

#include <QVariant>

// A list's entries block: the rows to show, the "+ {n} more" and "Show {n} more" counts, and the
// entry writes (check, remove, add). The block keeps its show-checked choice while it exists; a new
// block starts with the checked entries hidden.
class ItemListEntriesModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The list shown now (a card's item, a detail screen's live item).
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    // How many unchecked rows a card shows; negative for no limit (the detail screen).
    Q_PROPERTY(int rowLimit READ rowLimit WRITE setRowLimit NOTIFY rowLimitChanged)
    Q_PROPERTY(bool showChecked READ showChecked NOTIFY layoutChanged)
    Q_PROPERTY(ListEntryRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY layoutChanged)
    Q_PROPERTY(int moreCount READ moreCount NOTIFY layoutChanged)
    Q_PROPERTY(int hiddenCheckedCount READ hiddenCheckedCount NOTIFY layoutChanged)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY itemChanged)
    Q_PROPERTY(QString listDescription READ listDescription NOTIFY itemChanged)

public:
    explicit ItemListEntriesModel(QObject* parent = nullptr);

    [[nodiscard]] QVariant item() const;
    void setItem(const QVariant& item);
    [[nodiscard]] int rowLimit() const { return m_rowLimit; }
    void setRowLimit(int limit);
    [[nodiscard]] bool showChecked() const { return m_showChecked; }
    [[nodiscard]] ListEntryRowsModel* rows() const { return m_rows; }
    [[nodiscard]] bool empty() const { return m_empty; }
    [[nodiscard]] int moreCount() const { return m_moreCount; }
    [[nodiscard]] int hiddenCheckedCount() const { return m_hiddenCheckedCount; }
    [[nodiscard]] QString listTitle() const;
    [[nodiscard]] QString listDescription() const;

    // "Show {n} more": the checked entries follow the unchecked ones from now on.
    Q_INVOKABLE void showCheckedEntries();
    // Each starts one write and returns whether it did; a failed write ends without a message and
    // the rows keep showing what is stored.
    // Checks an unchecked entry, unchecks a checked one.
    Q_INVOKABLE bool toggle(const QString& entryId);
    Q_INVOKABLE bool remove(const QString& entryId);
    // Adds the text trimmed; a blank text adds nothing.
    Q_INVOKABLE bool add(const QString& text);

Q_SIGNALS:
    void itemChanged();
    void rowLimitChanged();
    void layoutChanged();

protected:
    void build(BuildRef&) override {}

private:
    void relayout();
    Task<void> run(std::function<Task<void>(QPointer<state::Container>)> write);

    std::shared_ptr<const SpaceItem> m_item;
    int m_rowLimit = -1;
    bool m_showChecked = false;
    ListEntryRowsModel* m_rows;
    bool m_empty = false;
    int m_moreCount = 0;
    int m_hiddenCheckedCount = 0;
};
