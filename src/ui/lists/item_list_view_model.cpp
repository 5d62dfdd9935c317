#include "ui/lists/item_list_view_model.h"

ItemListViewModel::ItemListViewModel(QObject* parent)
    : ViewModel(parent), m_items(new SpaceItemListModel(this))
{
}

void ItemListViewModel::showList(const state::AsyncValue<QList<SpaceItem>>& value)
{
    m_listSettled = !value.isLoading() && !value.isRefreshing();
    if (value.hasError()) {
        m_listState = QStringLiteral("error");
        m_errorText = value.errorMessage();
        return;
    }
    m_errorText.clear();
    if (!value.value()) {
        m_listState = QStringLiteral("loading");
        return;
    }
    m_listState = QStringLiteral("data");
    m_items->setItems(*value.value());
}
