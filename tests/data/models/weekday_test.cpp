/*
 * Checks that weekdays and ordinal weeks convert to and from exact lower-case names and numbers,
 * and that a set of weekdays keeps insertion order while equality ignores it. The tests work on
 * plain values with no shared state, so they can run in any order.
 */
#include "data/models/ordinal_week.h"
#include "data/models/weekday.h"
#include "foundation/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(WeekdayTest, NamesAndIsoNumbersMatchCalendarDates)
{
    // 2025-03-10 is a Monday; the week runs through Sunday 2025-03-16.
    const QStringList names{"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    for (int i = 0; i < 7; ++i) {
        // For i = 0 this is 10 March: the name is monday, the ISO number 1 and the position in
        // allWeekdays() 0, so positions run one below ISO numbers.
        const Weekday day = weekdayOf(QDate(2025, 3, 10 + i));
        EXPECT_EQ(toName(day).toStdString(), names[i].toStdString());
        EXPECT_EQ(isoNumber(day), i + 1);
        EXPECT_EQ(weekdayFromName(names[i]), day);
        EXPECT_EQ(allWeekdays().at(i), day);
    }
}

TEST(WeekdayTest, NamesAreExactAndCaseSensitive)
{
    for (const QString bad : {"Monday", "MONDAY", " monday", "mon", ""})
        EXPECT_THROW((void)weekdayFromName(bad), FormatError) << bad.toStdString();
    for (const QString bad : {"First", "fifth", "Last", ""})
        EXPECT_THROW((void)ordinalWeekFromName(bad), FormatError) << bad.toStdString();
    const QStringList ordinals{"first", "second", "third", "fourth", "last"};
    for (int i = 0; i < ordinals.size(); ++i) {
        // The cast ties enumerator values to this list, first being 0 and last 4, so reordering
        // the enum fails here.
        EXPECT_EQ(ordinalWeekFromName(ordinals[i]), static_cast<OrdinalWeek>(i));
        EXPECT_EQ(toName(static_cast<OrdinalWeek>(i)), ordinals[i]);
    }
    // 0 and 8 are the nearest values outside the ISO range 1 to 7.
    EXPECT_THROW((void)weekdayFromIsoNumber(0), FormatError);
    EXPECT_THROW((void)weekdayFromIsoNumber(8), FormatError);
}

TEST(WeekdaySetTest, KeepsInsertionOrderButComparesAsSet)
{
    WeekdaySet set{Weekday::friday, Weekday::monday, Weekday::friday};
    set.add(Weekday::wednesday);
    // Adding a day already present neither grows the set nor moves that day.
    set.add(Weekday::monday);
    EXPECT_EQ(set.inOrder(), (QList<Weekday>{Weekday::friday, Weekday::monday, Weekday::wednesday}));
    EXPECT_EQ(set.size(), 3);
    EXPECT_TRUE(set.contains(Weekday::monday));
    EXPECT_FALSE(set.contains(Weekday::sunday));

    EXPECT_EQ(set, (WeekdaySet{Weekday::monday, Weekday::wednesday, Weekday::friday}));
    EXPECT_NE(set, (WeekdaySet{Weekday::monday, Weekday::friday}));
    EXPECT_NE(set, WeekdaySet{});
    EXPECT_TRUE(WeekdaySet{}.isEmpty());

    const WeekdaySet fewer = set.without(Weekday::monday);
    EXPECT_EQ(fewer.inOrder(), (QList<Weekday>{Weekday::friday, Weekday::wednesday}));
    // A day put back goes to the end, not to its former middle place.
    EXPECT_EQ(fewer.with(Weekday::monday).inOrder(),
              (QList<Weekday>{Weekday::friday, Weekday::wednesday, Weekday::monday}));
    EXPECT_EQ(set.size(), 3) << "with/without leave the original alone";
}

} // namespace
