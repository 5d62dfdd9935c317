/*
 * Maps an asynchronous list value to the state, message and cards a screen shows. Errors take
 * precedence over a value, and neither an error nor loading clears the cards.
 */
#include "ui/lists/item_list_view_model.h"

ItemListViewModel::ItemListViewModel(QObject* parent)
    : ViewModel(parent), m_items(new SpaceItemListModel(this))
{
}

void ItemListViewModel::showList(const state::AsyncValue<QList<SpaceItem>>& value)
{
    // During a refresh that still carries the old list, the state is Shown but not settled.
    m_listSettled = !value.isLoading() && !value.isRefreshing();
    if (value.hasError()) {
        m_listState = LoadState::Value::Error;
        m_errorText = value.errorMessage();
        return;
    }
    m_errorText.clear();
    if (!value.value()) {
        m_listState = LoadState::Value::Loading;
        return;
    }
    m_listState = LoadState::Value::Shown;
    m_items->setItems(*value.value());
}
