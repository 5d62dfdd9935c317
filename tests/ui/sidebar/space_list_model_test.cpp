/*
 * The tests follow how SpaceListModel takes in a list. The first update places up to kFillStep
 * rows at once and leaves the rest to later turns of the event loop; an update that comes before
 * the end replaces this with the whole new list. Order, highlight and the number of insertions are
 * read as a view would read them.
 */
#include "support/async.h"
#include "ui/sidebar/space_list_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Ids run from prefix0 upwards, so a row out of place shows in a comparison of ids.
QList<Space> spacesNamed(int n, const QString& prefix = QStringLiteral("S"))
{
    QList<Space> spaces;
    for (int i = 0; i < n; ++i) {
        Space s;
        s.id = prefix + QString::number(i);
        s.name = prefix + QString::number(i);
        s.code = s.name;
        spaces << s;
    }
    return spaces;
}

QStringList ids(const SpaceListModel& model)
{
    QStringList out;
    for (int row = 0; row < model.count(); ++row)
        out << model.data(model.index(row), SpaceListModel::SpaceIdRole).toString();
    return out;
}

} // namespace

QStringList idsOf(const QList<Space>& spaces)
{
    QStringList out;
    for (const Space& s : spaces)
        out << s.id;
    return out;
}

// A long list fills in steps, in order, one insertion each; a short one comes at once.
TEST(SpaceListModel, FirstFillOfALongListComesInStepsInOrder)
{
    SpaceListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Two full steps and three rows over, so the insertions are kFillStep, kFillStep and 3.
    const QList<Space> spaces = spacesNamed(2 * SpaceListModel::kFillStep + 3);
    model.update(spaces, spaces[1].id);
    EXPECT_EQ(model.count(), SpaceListModel::kFillStep);
    EXPECT_TRUE(model.data(model.index(1), SpaceListModel::HighlightedRole).toBool());
    ASSERT_TRUE(spinUntil([&] { return model.count() == spaces.size(); }));
    EXPECT_EQ(inserted.size(), 3);
    EXPECT_EQ(ids(model), idsOf(spaces));

    SpaceListModel shortList;
    // Exactly one step: nothing is left over for later.
    shortList.update(spacesNamed(SpaceListModel::kFillStep), {});
    EXPECT_EQ(shortList.count(), SpaceListModel::kFillStep);
}

// An update before the fill ended places the new list whole; the steps still asked for add nothing.
TEST(SpaceListModel, AnUpdateDuringTheFillPlacesTheNewListWhole)
{
    SpaceListModel model;
    QList<Space> spaces = spacesNamed(3 * SpaceListModel::kFillStep);
    model.update(spaces, {});
    ASSERT_EQ(model.count(), SpaceListModel::kFillStep);
    // Row 2 was already placed and the last row was not, so both kinds of removal are covered.
    spaces.removeAt(2);
    spaces.removeLast();
    spaces[0].name = QStringLiteral("Renamed");
    model.update(spaces, spaces[1].id);
    EXPECT_EQ(ids(model), idsOf(spaces));
    EXPECT_EQ(model.data(model.index(0), SpaceListModel::NameRole).toString(), QStringLiteral("Renamed"));
    EXPECT_TRUE(model.data(model.index(1), SpaceListModel::HighlightedRole).toBool());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The condition is never met, so this just runs the event loop up to the limit and lets steps
    // still waiting fire.
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(ids(model), idsOf(spaces));
}
