/*
 * Checks when SpaceItemListModel keeps its rows and when it starts over. The same ids in the same
 * order are updated in place, while a new order or a removed item resets the model.
 */
#include "ui/items/space_item_list_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

SpaceItem task(const QString& id, const QString& title)
{
    TaskItem t;
    t.id = id;
    t.title = title;
    return SpaceItem{t};
}

QStringList titles(const SpaceItemListModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.titleAt(row);
    return out;
}

} // namespace

// The cards on screen are the model's rows: a reload of the same items must not recreate them.
TEST(SpaceItemListModelTest, SameItemsUpdateInPlaceAndOtherItemsReset)
{
    SpaceItemListModel model;
    model.setItems({task("a", "A"), task("b", "B")});

    // The spies start after the first fill, so its signals aren't counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setItems({task("a", "A renamed"), task("b", "B")});
    EXPECT_EQ(resets.count(), 0);
    // Only "a" differs, and a single dataChanged is expected.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(titles(model), (QStringList{"A renamed", "B"}));

    model.setItems({task("b", "B"), task("a", "A renamed")});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(titles(model), (QStringList{"B", "A renamed"}));

    // Reset counts add up, so this is the second.
    model.setItems({task("b", "B")});
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 1);
}
