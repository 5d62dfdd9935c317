/*
 * Walks the flags in the order of the picker, checks that each name parses back to its flag, and
 * compares label, icon and bonus as text.
 */
#include "data/models/items/space_item_flag.h"

#include <gtest/gtest.h>

TEST(SpaceItemFlagTest, NamesRoundTripAndThePickerPutsStarBeforeFlag)
{
    QStringList picker;
    for (const SpaceItemFlag flag : spaceItemFlagPickerOrder()) {
        EXPECT_EQ(parseSpaceItemFlag(spaceItemFlagName(flag)), flag);
        picker << QStringLiteral("%1 %2 %3")
                      .arg(spaceItemFlagLabel(flag), spaceItemFlagIcon(flag))
                      .arg(spaceItemFlagBonus(flag));
    }
    // Comparing the whole list fixes the order and the number of flags, so a new flag in the
    // picker needs a line here.
    EXPECT_EQ(picker,
              (QStringList{"None star_outline 0", "Pinned push_pin 10", "On Fire local_fire_department 5",
                           "Hot whatshot 3", "Star star 2", "Flag flag 1", "Down thumb_down -2",
                           "Cold ac_unit -5", "Dropped delete_forever -10"}));
}
