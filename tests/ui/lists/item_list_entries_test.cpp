#include "ui/lists/item_list_entries.h"
#include "ui/lists/list_entry_rows_model.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QDateTime nine(QDate(2025, 3, 12), QTime(9, 0));

// Entries "a".."z" in stored order; a title in `checked` is checked at nine plus its minutes.
ItemListItem listOf(const QString& titles, const QMap<QString, int>& checkedMinutes = {})
{
    ItemListItem list;
    list.id = QStringLiteral("list");
    list.title = QStringLiteral("Shopping");
    for (const QChar c : titles) {
        const QString t(c);
        const bool checked = checkedMinutes.contains(t);
        list.entries.append(
            ListEntryRef{t, t, checked, checked ? nine.addSecs(60 * checkedMinutes[t]) : nine});
    }
    return list;
}

QString titles(const QList<ListEntryRef>& rows)
{
    QString s;
    for (const ListEntryRef& r : rows)
        s += r.title;
    return s;
}

} // namespace

TEST(ItemListEntries, RowsAndCountsOnCardsAndTheDetailScreen)
{
    struct Case {
        const char* name;
        ItemListItem list;
        std::optional<int> limit;
        bool showChecked;
        const char* rows;
        int more;
        int hiddenChecked;
        bool empty;
    };
    // g and h are checked, h last.
    const ItemListItem eight = listOf(QStringLiteral("abcdefgh"), {{"g", 10}, {"h", 20}});
    const ItemListItem onlyChecked = listOf(QStringLiteral("xy"), {{"x", 5}, {"y", 1}});
    const Case cases[] = {
        {"card: six unchecked, two checked", eight, 4, false, "abcd", 2, 0, false},
        {"card never shows checked entries", eight, 4, true, "abcd", 2, 0, false},
        {"card: exactly the limit", listOf(QStringLiteral("abcd")), 4, false, "abcd", 0, 0, false},
        {"card: only checked entries", onlyChecked, 4, false, "", 0, 0, false},
        {"card: no entries", listOf({}), 4, false, "", 0, 0, true},
        {"screen: checked hidden", eight, std::nullopt, false, "abcdef", 0, 2, false},
        {"screen: checked shown, latest first", eight, std::nullopt, true, "abcdefhg", 0, 0, false},
        {"screen: only checked, latest first", onlyChecked, std::nullopt, true, "xy", 0, 0, false},
        {"screen: no entries", listOf({}), std::nullopt, false, "", 0, 0, true},
    };
    for (const Case& c : cases) {
        const ItemListEntriesLayout layout = layoutEntries(c.list, c.limit, c.showChecked);
        EXPECT_EQ(titles(layout.rows), QString::fromUtf8(c.rows)) << c.name;
        EXPECT_EQ(layout.moreCount, c.more) << c.name;
        EXPECT_EQ(layout.hiddenCheckedCount, c.hiddenChecked) << c.name;
        EXPECT_EQ(layout.empty, c.empty) << c.name;
    }
}

// A row follows its entry through removals, insertions and moves around it, and the model never
// resets: a delegate being swiped stays the delegate of its entry while the list reloads.
TEST(ListEntryRowsModel, RowsStayWithTheirEntriesAcrossUpdates)
{
    ListEntryRowsModel model;
    model.update(listOf(QStringLiteral("abcd")).entries);
    const QPersistentModelIndex c = model.index(2);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&model, &ListEntryRowsModel::countChanged);

    // "a" is checked elsewhere and leaves the rows, "e" is added, "d" moves before "c".
    model.update(listOf(QStringLiteral("bdce")).entries);
    EXPECT_EQ(titles(model.entries()), QStringLiteral("bdce"));
    ASSERT_TRUE(c.isValid());
    EXPECT_EQ(c.row(), 2);
    EXPECT_EQ(c.data(ListEntryRowsModel::EntryIdRole).toString(), QStringLiteral("c"));
    EXPECT_EQ(counts.count(), 0); // four rows before and after

    // A changed entry is updated in place.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.update(listOf(QStringLiteral("bdce"), {{"c", 1}}).entries);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 2);
    EXPECT_TRUE(c.data(ListEntryRowsModel::CheckedRole).toBool());

    model.update({});
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(resets.count(), 0);
}
