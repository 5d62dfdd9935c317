/*
 * Checks how the view splits a list's entries: unchecked ones keep the order of the list, checked
 * ones are sorted by time, latest first.
 */
#include "domain/item/item_list_model_view.h"

#include <gtest/gtest.h>

TEST(ItemListModelViewTest, EntriesSplitIntoUncheckedInOrderAndCheckedNewestFirst)
{
    const auto entry = [](const char* id, bool checked, int hour) {
        return ListEntryRef{QString::fromLatin1(id), QString::fromLatin1(id), checked,
                            QDateTime(QDate(2025, 3, 12), QTime(hour, 0))};
    };
    ItemListItem list;
    EXPECT_TRUE(ItemListModelView(list).isEmpty());
    // The checked hours 9, 11 and 10 must come out as 11, 10, 9, while b stays before a despite
    // its later hour.
    list.entries = {entry("nine", true, 9), entry("b", false, 23), entry("eleven", true, 11),
                    entry("a", false, 1), entry("ten", true, 10)};
    const ItemListModelView view(list);
    EXPECT_FALSE(view.isEmpty());

    QStringList checked, unchecked;
    for (const ListEntryRef& e : view.checkedEntries())
        checked << e.id;
    for (const ListEntryRef& e : view.uncheckedEntries())
        unchecked << e.id;
    EXPECT_EQ(checked, (QStringList{"eleven", "ten", "nine"}));
    EXPECT_EQ(unchecked, (QStringList{"b", "a"}));
    EXPECT_EQ(list.uncheckedCount(), 2);
}
