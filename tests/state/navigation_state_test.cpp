/*
 * Checks how home selections turn into text keys and back, what the navigation notifiers store,
 * and when work handed to invalidateAfterFrame() runs. The selection tests compare plain values,
 * while the rest use a fresh Container and read its providers after each step. Delayed work is
 * posted to the event loop, so those checks look once before and once after deliverPostedEvents()
 * or drop the container in between.
 */
#include "state/after_frame.h"
#include "state/app_context.h"
#include "state/home_selection.h"
#include "support/async.h"

#include <gtest/gtest.h>

using namespace state;

// Prefixes must match exactly, case and colon included, and other text falls back to
// AllOfMeSelected instead of failing. Only the first prefix is cut off, so "ctx:ctx:x" gives the
// id "ctx:x", and a bare "ctx:" keeps its kind with an empty id.
TEST(HomeSelectionTest, FromKeyReadsEveryKindOfKey)
{
    const struct {
        QString key;
        HomeSelection expected;
    } cases[] = {
        {QStringLiteral("home"), AllOfMeSelected{}},
        {QString(), AllOfMeSelected{}},
        {QStringLiteral("ctx:"), ContextSelected{QString()}},
        {QStringLiteral("ctx:abc"), ContextSelected{QStringLiteral("abc")}},
        {QStringLiteral("ctx:ctx:x"), ContextSelected{QStringLiteral("ctx:x")}},
        {QStringLiteral("space:"), SpaceSelected{QString()}},
        {QStringLiteral("space:s-1"), SpaceSelected{QStringLiteral("s-1")}},
        {QStringLiteral("CTX:x"), AllOfMeSelected{}},
        {QStringLiteral("Space:x"), AllOfMeSelected{}},
        {QStringLiteral("ctx"), AllOfMeSelected{}},
        {QStringLiteral("Home"), AllOfMeSelected{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeSelectionBuilder::fromKey(c.key), c.expected) << c.key.toStdString();
}

TEST(HomeSelectionTest, KeysRoundTripAndEqualSelectionsHashAlike)
{
    const HomeSelection selections[] = {AllOfMeSelected{}, ContextSelected{QStringLiteral("c1")},
                                        ContextSelected{QString()}, SpaceSelected{QStringLiteral("s1")}};
    for (const auto& s : selections)
        EXPECT_EQ(HomeSelectionBuilder::fromKey(selectionKey(s)), s) << selectionKey(s).toStdString();
    // The round trip alone would pass for any pair of functions that agree with each other; these
    // lines fix the actual text of the keys.
    EXPECT_EQ(selectionKey(ContextSelected{QStringLiteral("c1")}), QStringLiteral("ctx:c1"));
    EXPECT_EQ(selectionKey(SpaceSelected{QStringLiteral("s1")}), QStringLiteral("space:s1"));
    EXPECT_EQ(selectionKey(AllOfMeSelected{}), QStringLiteral("home"));
    EXPECT_EQ(qHash(HomeSelection{AllOfMeSelected{}}), 0u);
    EXPECT_EQ(qHash(HomeSelection{ContextSelected{QStringLiteral("c1")}}),
              qHash(HomeSelection{ContextSelected{QStringLiteral("c1")}}));
    // Same id, different kind: not equal.
    EXPECT_NE(HomeSelection{ContextSelected{QStringLiteral("x")}},
              HomeSelection{SpaceSelected{QStringLiteral("x")}});
}

TEST(NavigationStateTest, StartsFreshAndNotifiesItsWatchers)
{
    Container c;
    EXPECT_EQ(c.read(homeSelectionProvider), HomeSelection{AllOfMeSelected{}});
    EXPECT_EQ(c.read(appContextProvider), AppContext{HomeScreenContext{}});
    EXPECT_EQ(c.read(activeContextIdProvider), QStringLiteral("home"));

    int notices = 0;
    Watcher w([&] { ++notices; });
    (void)w.watch(c, appContextProvider);
    AppContextNotifier app(c);
    app.showSpace(QStringLiteral("s1"));
    EXPECT_EQ(c.read(appContextProvider), AppContext{SpaceScreenContext{QStringLiteral("s1")}});
    // Showing the same space again stores an equal value, which is no change, so the count stays
    // at 1.
    app.showSpace(QStringLiteral("s1"));
    EXPECT_EQ(notices, 1);
    app.showHome();
    EXPECT_EQ(notices, 2);

    HomeSelectionNotifier(c).set(HomeSelectionBuilder::fromKey(QStringLiteral("ctx:c1")));
    EXPECT_EQ(c.read(homeSelectionProvider), HomeSelection{ContextSelected{QStringLiteral("c1")}});
}

TEST(NavigationStateTest, DeletingTheActiveContextResetsTheIdToHome)
{
    Container c;
    ActiveContextIdNotifier active(c);
    // The active id is held with its "ctx:" prefix, while contextDeleted() takes the bare id.
    // Deleting "c2" therefore leaves "ctx:c1" alone, and deleting "c1" resets it.
    active.set(QStringLiteral("ctx:c1"));
    active.contextDeleted(QStringLiteral("c2"));
    EXPECT_EQ(c.read(activeContextIdProvider), QStringLiteral("ctx:c1"));
    active.contextDeleted(QStringLiteral("c1"));
    EXPECT_EQ(c.read(activeContextIdProvider), QStringLiteral("home"));
}

TEST(InvalidateAfterFrameTest, RunsAfterTheCurrentTurnAndNeverAfterTheContainerIsGone)
{
    int runs = 0;
    const Provider<int> p{[&](Ref&) { return ++runs; }};
    auto c = std::make_unique<Container>();
    EXPECT_EQ(c->read(p), 1);
    invalidateAfterFrame(*c, p);
    EXPECT_EQ(c->read(p), 1); // not in the middle of this build
    deliverPostedEvents();
    EXPECT_EQ(c->read(p), 2);

    bool ran = false;
    invalidateAfterFrame(*c, [&] { ran = true; });
    // The container goes while the callback is still queued. Delivering the events afterwards must
    // skip it, since real callbacks would use the container.
    c.reset();
    deliverPostedEvents();
    EXPECT_FALSE(ran);
}
