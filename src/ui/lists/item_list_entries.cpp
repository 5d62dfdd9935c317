/*
 * Splits a list into the rows to show and the counts of what is held back; a row limit takes
 * precedence over showChecked.
 */
#include "ui/lists/item_list_entries.h"

#include "domain/item/item_list_model_view.h"

ItemListEntriesLayout layoutEntries(const ItemListItem& list, std::optional<int> rowLimit, bool showChecked)
{
    const ItemListModelView view(list);
    ItemListEntriesLayout layout;
    layout.empty = view.isEmpty();
    if (layout.empty)
        return layout;
    const QList<ListEntryRef> unchecked = view.uncheckedEntries();
    if (rowLimit) {
        // A negative limit counts as 0. With 5 unchecked entries, a limit of 3 gives 3 rows and a
        // moreCount of 2.
        const int limit = std::max(0, *rowLimit);
        layout.rows = unchecked.mid(0, limit);
        layout.moreCount = std::max(0, static_cast<int>(unchecked.size()) - limit);
        return layout;
    }
    layout.rows = unchecked;
    const QList<ListEntryRef> checked = view.checkedEntries();
    if (showChecked)
        layout.rows.append(checked);
    else
        layout.hiddenCheckedCount = static_cast<int>(checked.size());
    return layout;
}
