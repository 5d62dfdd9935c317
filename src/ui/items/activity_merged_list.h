#pragma once

#include "data/models/items/space_item.h"
#include "ui/items/item_holding_view_model.h"
#include "ui/items/activity_rows_model.h"
#include "ui/items/space_item_body_state.h"

#include <QVariant>

// An item's activity list: a goal's period list (its tracker entries, a basic goal's day counts) over
// the body's range, merged with the item's comments and kept by the body's filter; a task has its
// comments alone. It follows the comments and the tracker data, so a comment or an entry added or
// removed anywhere shows at once.
class ActivityMergedList : public ItemHoldingViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId READ itemId NOTIFY itemChanged)
    Q_PROPERTY(SpaceItemBodyState::Range range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(SpaceItemBodyState::ActivityFilter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(ActivityRowsModel* rows READ rows CONSTANT)
    // False while a goal's period list is not known (its space or tracker not read yet): the section
    // shows nothing then.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // The rows of tracker entries can be deleted (every goal kind but the basic goal's day counts).
    Q_PROPERTY(bool entriesDeletable READ entriesDeletable NOTIFY changed)
    // An interval goal's "target: 8 h/day"; empty otherwise.
    Q_PROPERTY(QString targetText READ targetText NOTIFY changed)

public:
    explicit ActivityMergedList(QObject* parent = nullptr);

    [[nodiscard]] QString itemId() const;
    [[nodiscard]] SpaceItemBodyState::Range range() const { return m_range; }
    void setRange(SpaceItemBodyState::Range range);
    [[nodiscard]] SpaceItemBodyState::ActivityFilter filter() const { return m_filter; }
    void setFilter(SpaceItemBodyState::ActivityFilter filter);
    [[nodiscard]] ActivityRowsModel* rows() const { return m_rows; }
    [[nodiscard]] bool available() const { return m_available; }
    [[nodiscard]] bool entriesDeletable() const { return m_entriesDeletable; }
    [[nodiscard]] QString targetText() const { return m_targetText; }

    // Deletes the tracker entry (after the user confirmed); returns whether it started. A failed
    // delete is reported and the list keeps what is stored.
    Q_INVOKABLE bool deleteEntry(const QString& entryId);

Q_SIGNALS:
    void rangeChanged();
    void filterChanged();

protected:
    void build(BuildRef& ref) override;

private:
    SpaceItemBodyState::Range m_range = SpaceItemBodyState::Range::OneMonth;
    SpaceItemBodyState::ActivityFilter m_filter = SpaceItemBodyState::ActivityFilter::All;
    ActivityRowsModel* m_rows;
    bool m_available = false;
    bool m_entriesDeletable = false;
    QString m_targetText;
};

// A comment's writes for the inline form and the comment dialogs, on the item `itemId`. Each
// returns whether it started; a failed write is reported and the lists keep what is stored.
class CommentActions : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QString itemId() const { return m_itemId; }
    void setItemId(const QString& itemId);

    // Whether the text is blank once trimmed, so nothing would be stored.
    Q_INVOKABLE [[nodiscard]] static bool isBlank(const QString& text);
    // Stores the text trimmed as a new user comment; nothing for a blank text.
    Q_INVOKABLE bool add(const QString& text);
    // Replaces the comment's text, trimmed; nothing for a blank text.
    Q_INVOKABLE bool save(const QString& commentId, const QString& text);
    Q_INVOKABLE bool remove(const QString& commentId);

Q_SIGNALS:
    void itemIdChanged();

protected:
    void build(BuildRef&) override {}

private:
    QString m_itemId;
};
