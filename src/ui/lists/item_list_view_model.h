#pragma once

#include "data/models/items/space_item.h"
#include "state/async_value.h"
#include "ui/controls/load_state.h"
#include "ui/controls/view_model.h"
#include "ui/items/space_item_list_model.h"

// What the home and space screens share: one watched, asynchronous list of items shown as cards.
// `listState` is Loading only until the first list arrives; a reload keeps the previous cards.
class ItemListViewModel : public ViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(SpaceItemListModel* items READ items CONSTANT)
    Q_PROPERTY(LoadState::Value listState READ listState NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // False while a newer list is being computed (the previous one stays shown meanwhile).
    Q_PROPERTY(bool listSettled READ listSettled NOTIFY changed)

public:
    explicit ItemListViewModel(QObject* parent = nullptr);

    [[nodiscard]] SpaceItemListModel* items() const { return m_items; }
    // "loading", "error" or "data".
    [[nodiscard]] LoadState::Value listState() const { return m_listState; }
    // The failed read's message, without the "Error: " the view puts before it.
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] bool listSettled() const { return m_listSettled; }

protected:
    void showList(const state::AsyncValue<QList<SpaceItem>>& value);

private:
    SpaceItemListModel* m_items;
    LoadState::Value m_listState = LoadState::Value::Loading;
    QString m_errorText;
    bool m_listSettled = false;
};
