/*
 * Tests the repository of checkable lists against a real database file, from creating a list to
 * adding, checking, renaming and deleting. Most tests change data through the repository, read it
 * back through the same repository, and use plain SQL for what its results do not show or to plant
 * unusual rows. The clock stands still until a test sets it, so each expected timestamp is exact
 * and a write shows only after the clock has been moved.
 */
#include "data/repositories/item_fixture.h"
#include "data/repositories/item_list_repository.h"

class ItemListRepositoryTest : public ItemFixture {
protected:
    QString newList(const QString& title = QStringLiteral("Groceries"))
    {
        NewItemList input;
        input.title = title;
        input.sourceId = QStringLiteral("source-1");
        input.spaceId = QStringLiteral("space-1");
        return waitFor(lists.create(input));
    }

    // Throws when the list is missing, so a test stops with the id in the message and never reads
    // an empty optional.
    ItemListItem list(const QString& id)
    {
        const auto found = waitFor(lists.getById(id));
        if (!found)
            throw std::runtime_error("no list " + id.toStdString());
        return *found;
    }

    // Reads the column directly, and returns -1 when no entry has the id, which no expected order
    // matches. Capturing the local by reference works because waitFor returns only after the job
    // has finished.
    qint64 sortOrderOf(const QString& entryId)
    {
        qint64 order = -1;
        waitFor(t.db->run([entryId, &order](sql::Connection& c) {
            auto s = c.prepare(QStringLiteral("SELECT sort_order FROM list_entries WHERE id = ?"));
            s.bindAll(entryId);
            if (s.step())
                order = s.int64(0);
        }));
        return order;
    }

    // Shares the database, ids and clock of the fixture, which as base class members are
    // constructed before it.
    ItemListRepository lists{*t.db, ids, clock};
};

TEST_F(ItemListRepositoryTest, CreateMakesAnEmptyNewListInTheSpace)
{
    NewItemList input;
    input.title = QStringLiteral("Packing");
    input.description = QStringLiteral("For the *trip*");
    input.reminder = WeeklyReminder{{18, 0}, std::nullopt, {Weekday::sunday}};
    input.sourceId = QStringLiteral("source-1");
    input.spaceId = QStringLiteral("space-1");
    const QString id = waitFor(lists.create(input));

    const ItemListItem created = list(id);
    // The first item of the space gets number 001 after the space's code HOME.
    EXPECT_EQ(created.codeId, QStringLiteral("HOME-001"));
    EXPECT_EQ(created.title, input.title);
    EXPECT_EQ(created.description, input.description);
    EXPECT_EQ(created.reminder, input.reminder);
    EXPECT_EQ(created.itemStatus, SpaceItemStatus::newItem);
    EXPECT_EQ(created.flagged, SpaceItemFlag::none);
    EXPECT_TRUE(created.entries.isEmpty());
    EXPECT_EQ(created.createdAt, clock.now());
    EXPECT_EQ(created.updatedAt, clock.now());
    // The reminder is stored as a JSON string inside the JSON object, hence the escaped quotes.
    // The empty optional of the reminder leaves no key behind, while the missing lastCheckedAt is
    // written as null.
    EXPECT_EQ(
        row(id).details,
        QStringLiteral(R"({"lastCheckedAt":null,"reminder":)"
                       R"("{\"type\":\"weekly\",\"hour\":18,\"minute\":0,\"weekdays\":[\"sunday\"]}"})"));
}

TEST_F(ItemListRepositoryTest, NewEntriesGoAfterTheHighestSortOrder)
{
    const QString id = newList();
    const QString first = waitFor(lists.addNewEntry(id, QStringLiteral("Milk")));
    EXPECT_EQ(sortOrderOf(first), 0);
    const QString second = waitFor(lists.addNewEntry(id, QStringLiteral("Eggs")));
    const QString third = waitFor(lists.addNewEntry(id, QStringLiteral("Eggs")));
    // Makes a gap: the orders are now 0, 1 and 5, so a number taken from the count of entries
    // would be 3 and not the expected 6.
    exec(QStringLiteral("UPDATE list_entries SET sort_order = 5 WHERE id = ?"), third);
    EXPECT_EQ(sortOrderOf(second), 1);

    const QString fourth = waitFor(lists.addNewEntry(id, QStringLiteral("Bread")));
    EXPECT_EQ(sortOrderOf(fourth), 6);

    waitFor(lists.removeFromList(id, fourth));
    waitFor(lists.removeFromList(id, third));
    // With 6 and 5 removed the highest order left is 1, so the next is 2: a freed number is used
    // again.
    const QString fifth = waitFor(lists.addNewEntry(id, QStringLiteral("Tea")));
    EXPECT_EQ(sortOrderOf(fifth), 2);

    // Entries come back in sort order, duplicates of a title included.
    QStringList titles;
    for (const ListEntryRef& e : list(id).entries)
        titles << e.title;
    // Removal goes by entry id, so of the two entries titled Eggs only the removed one is gone.
    EXPECT_EQ(titles, (QStringList{"Milk", "Eggs", "Tea"}));
}

TEST_F(ItemListRepositoryTest, CheckingStampsEntryListAndLastCheckedAtTogether_UncheckingLeavesLastChecked)
{
    const QString id = newList();
    const QString entry = waitFor(lists.addNewEntry(id, QStringLiteral("Milk")));
    // A key of another writer survives the targeted write.
    exec(QStringLiteral("UPDATE space_items SET details = ? WHERE id = ?"),
         QStringLiteral(R"({"lastCheckedAt":null,"reminder":null,"extra":[1]})"), id);

    // The milliseconds are there to catch a stamp cut to whole seconds. The time is local, and the
    // number expected in the details belongs to a zone one hour ahead of UTC: 16:20:05.123 there
    // is 15:20:05.123 UTC.
    const QDateTime checkedAt(QDate(2025, 3, 12), QTime(16, 20, 5, 123));
    clock.set(checkedAt);
    waitFor(lists.setChecked(id, entry, true));
    ItemListItem checked = list(id);
    ASSERT_EQ(checked.entries.size(), 1);
    EXPECT_TRUE(checked.entries[0].checked);
    EXPECT_EQ(checked.entries[0].updatedAt, checkedAt);
    EXPECT_EQ(checked.updatedAt, checkedAt);
    EXPECT_EQ(checked.lastCheckedAt, checkedAt);
    // Compares the stored text itself, so the other keys must keep both their values and their
    // order; only lastCheckedAt goes from null to a number.
    EXPECT_EQ(row(id).details,
              QStringLiteral(R"({"lastCheckedAt":1741792805123,"reminder":null,"extra":[1]})"));

    // Ten minutes later the two kinds of stamp can be told apart: updatedAt moves to 16:30:05.123,
    // while lastCheckedAt stays at 16:20:05.123.
    const QDateTime uncheckedAt = checkedAt.addSecs(600);
    clock.set(uncheckedAt);
    waitFor(lists.setChecked(id, entry, false));
    const ItemListItem unchecked = list(id);
    EXPECT_FALSE(unchecked.entries[0].checked);
    EXPECT_EQ(unchecked.entries[0].updatedAt, uncheckedAt);
    EXPECT_EQ(unchecked.updatedAt, uncheckedAt);
    EXPECT_EQ(unchecked.lastCheckedAt, checkedAt);
}

TEST_F(ItemListRepositoryTest, EntryOperationsMatchTheListAndAlwaysTouchIt)
{
    const QString mine = newList(QStringLiteral("Mine"));
    const QString other = newList(QStringLiteral("Other"));
    const QString foreign = waitFor(lists.addNewEntry(other, QStringLiteral("Not yours")));
    const QString kept = waitFor(lists.addNewEntry(mine, QStringLiteral("Keep")));
    const QString done = waitFor(lists.addNewEntry(mine, QStringLiteral("Done")));
    waitFor(lists.setChecked(mine, done, true));

    // The clock is moved on before the calls, because a touch at the old time would leave
    // updatedAt unchanged and prove nothing.
    const QDateTime later = clock.now().addDays(1);
    clock.set(later);
    // The entry belongs to the other list, so neither call may change it, yet both count as
    // operations on the list they name and move its updatedAt.
    waitFor(lists.setChecked(mine, foreign, true));
    waitFor(lists.removeFromList(mine, foreign));
    EXPECT_FALSE(list(other).entries[0].checked);
    EXPECT_EQ(list(other).entries.size(), 1);
    EXPECT_EQ(list(mine).updatedAt, later);

    clock.set(later.addDays(1));
    // Only the entry checked at the start is due to go; the kept one was never checked.
    waitFor(lists.deleteCheckedEntries(mine));
    const ItemListItem after = list(mine);
    ASSERT_EQ(after.entries.size(), 1);
    EXPECT_EQ(after.entries[0].id, kept);
    EXPECT_EQ(after.updatedAt, clock.now());

    // Nothing checked: no entry goes, the list is still touched.
    clock.set(later.addDays(2));
    waitFor(lists.deleteCheckedEntries(mine));
    EXPECT_EQ(list(mine).entries.size(), 1);
    EXPECT_EQ(list(mine).updatedAt, clock.now());

    waitFor(lists.remove(mine));
    EXPECT_EQ(waitFor(lists.getById(mine)), std::nullopt);
    // The one entry left is that of the other list, so removing a list takes its entries along.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM list_entries")), 1);
}

TEST_F(ItemListRepositoryTest, RenameKeepsEverythingElse_AndWritesNothingWithoutAList)
{
    const QString id = newList();
    const QString entry = waitFor(lists.addNewEntry(id, QStringLiteral("Milk")));
    // The list is first given values that differ from the defaults, such as a checked entry, a
    // star and a started status. A rename that rewrote the whole row would lose them and fail the
    // comparison below.
    waitFor(lists.setChecked(id, entry, true));
    waitFor(items.setFlagged(id, SpaceItemFlag::star));
    exec(QStringLiteral("UPDATE space_items SET description = ?, status = ? WHERE id = ?"),
         QStringLiteral("Old"), QStringLiteral("started"), id);
    const ItemListItem before = list(id);

    clock.set(clock.now().addSecs(3600));
    // Description and reminder are replaced as given: an empty description clears the old one
    // instead of leaving it.
    waitFor(lists.rename(id, QStringLiteral("Market"), std::nullopt, DailyReminder{{8, 0}, std::nullopt}));
    // The expectation is the earlier list with four fields changed, so any other difference fails,
    // entries and lastCheckedAt included.
    ItemListItem expected = before;
    expected.title = QStringLiteral("Market");
    expected.description.reset();
    expected.reminder = DailyReminder{{8, 0}, std::nullopt};
    expected.updatedAt = clock.now();
    EXPECT_EQ(list(id), expected);

    // A goal's id is no list: its row stays exactly as it was.
    insertRow(QStringLiteral("goal"), QStringLiteral("goalBasic"));
    const SpaceItemRow goal = row(QStringLiteral("goal"));
    // Neither call may throw: an id of another item type and an id without a row are passed over
    // silently.
    waitFor(lists.rename(QStringLiteral("goal"), QStringLiteral("Renamed"), std::nullopt, std::nullopt));
    waitFor(lists.rename(QStringLiteral("missing"), QStringLiteral("Renamed"), std::nullopt, std::nullopt));
    EXPECT_EQ(row(QStringLiteral("goal")), goal);
    EXPECT_EQ(waitFor(lists.getById(QStringLiteral("goal"))), std::nullopt);
    // The list and the goal make two rows, so the rename of the missing id inserted nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items")), 2);
}

TEST_F(ItemListRepositoryTest, ListsOfASourceComeWithTheirOwnEntries)
{
    const QString a = newList(QStringLiteral("A"));
    const QString b = newList(QStringLiteral("B"));
    // A task in the same source, which must not show up among the lists. The entries that follow
    // are added alternately to both lists, so a read that mixed them up would show.
    insertRow(QStringLiteral("task"), QStringLiteral("task"));
    (void)waitFor(lists.addNewEntry(b, QStringLiteral("b1")));
    (void)waitFor(lists.addNewEntry(a, QStringLiteral("a1")));
    (void)waitFor(lists.addNewEntry(b, QStringLiteral("b2")));

    const QList<ItemListItem> all = waitFor(lists.getListsForSource(QStringLiteral("source-1")));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].title, QStringLiteral("A"));
    ASSERT_EQ(all[0].entries.size(), 1);
    EXPECT_EQ(all[0].entries[0].title, QStringLiteral("a1"));
    ASSERT_EQ(all[1].entries.size(), 2);
    // Within a list the entries keep the order in which they were added.
    EXPECT_EQ(all[1].entries[1].title, QStringLiteral("b2"));
    EXPECT_EQ(all[1].uncheckedCount(), 2);
}

TEST_F(ItemListRepositoryTest, StoredDetailsAndStatusReadRules)
{
    // Here the reminder is a JSON object and not the string the repository writes. It reads as no
    // reminder without an error, and the lastCheckedAt beside it is still read.
    insertRow(
        QStringLiteral("objectReminder"), QStringLiteral("itemList"), {},
        QStringLiteral(R"({"lastCheckedAt":1741792805123,"reminder":{"type":"daily","hour":8,"minute":0}})"));
    const ItemListItem read = list(QStringLiteral("objectReminder"));
    EXPECT_EQ(read.reminder, std::nullopt);
    EXPECT_EQ(read.lastCheckedAt, QDateTime::fromMSecsSinceEpoch(1741792805123));

    // Each case holds the details, the status and a text the error must contain: first a date
    // string where a number of milliseconds belongs, then a status with no known name.
    const QList<std::tuple<QString, QString, QString>> failing{
        {QStringLiteral(R"({"lastCheckedAt":"2025-03-12"})"), QStringLiteral("newItem"),
         QStringLiteral("\"lastCheckedAt\"")},
        {QStringLiteral("{}"), QStringLiteral("todo"), QStringLiteral("todo")},
    };
    int n = 0;
    for (const auto& [details, status, mentions] : failing) {
        const QString id = QStringLiteral("bad%1").arg(++n);
        insertRow(id, QStringLiteral("itemList"), {}, details, status);
        // Caught by hand because the message is checked too: it has to name the offending key or
        // value.
        try {
            (void)list(id);
            ADD_FAILURE() << "read without error: " << details.toStdString();
        } catch (const FormatError& e) {
            EXPECT_TRUE(e.message().contains(mentions)) << e.message().toStdString();
        }
        // One unreadable row fails the read of the whole source, although the first row inserted
        // above reads well by itself.
        EXPECT_THROW((void)waitFor(lists.getListsForSource(QStringLiteral("source-1"))), FormatError);
    }
}
