#include "domain/item/item_list_model_view.h"

#include <algorithm>

QList<ListEntryRef> ItemListModelView::uncheckedEntries() const
{
    QList<ListEntryRef> unchecked;
    std::copy_if(m_list.entries.cbegin(), m_list.entries.cend(), std::back_inserter(unchecked),
                 [](const ListEntryRef& e) { return !e.checked; });
    return unchecked;
}

QList<ListEntryRef> ItemListModelView::checkedEntries() const
{
    QList<ListEntryRef> checked;
    std::copy_if(m_list.entries.cbegin(), m_list.entries.cend(), std::back_inserter(checked),
                 [](const ListEntryRef& e) { return e.checked; });
    std::stable_sort(checked.begin(), checked.end(),
                     [](const ListEntryRef& a, const ListEntryRef& b) { return a.updatedAt > b.updatedAt; });
    return checked;
}
