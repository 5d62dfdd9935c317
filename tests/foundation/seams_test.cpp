/*
 * Exercises the small interfaces between the app and its surroundings: identifiers, time, stored
 * preferences and folders. The real implementations are tested for shape or plausibility, since
 * their results vary from run to run, while the fake clock can be compared exactly.
 */
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"

#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IdGeneratorTest, MakesLowerCaseVersion4Uuids)
{
    UuidGenerator ids;
    // The fixed 4 is the UUID version, and the [89ab] digit holds the variant bits.
    const QRegularExpression shape(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = ids.newId();
        EXPECT_EQ(id.size(), 36);
        EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(ClockTest, FakeClockStandsStillUntilMoved)
{
    const QDateTime start(QDate(2025, 3, 12), QTime(15, 0));
    FakeClock clock(start);
    EXPECT_EQ(clock.now(), start);
    // The step is in milliseconds: 90'000 is the 90 seconds expected below.
    clock.advance(90'000);
    EXPECT_EQ(clock.now(), start.addSecs(90));
    SystemClock system;
    EXPECT_LE(qAbs(system.now().msecsTo(QDateTime::currentDateTime())), 1000);
}

TEST(PreferencesTest, SettingsStoreRoundTripsARealNumber)
{
    QTemporaryDir dir;
    // Must come before the store is made, because setPath does not affect QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    SettingsPreferences prefs;
    EXPECT_FALSE(prefs.readDouble(QStringLiteral("sidebarWidth")).has_value());
    prefs.writeDouble(QStringLiteral("sidebarWidth"), 263.5);
    SettingsPreferences again;
    EXPECT_EQ(again.readDouble(QStringLiteral("sidebarWidth")), 263.5);
}

TEST(AppPathsTest, StandardPathsNameRealFolders)
{
    StandardAppPaths paths;
    EXPECT_FALSE(paths.documentsDir().isEmpty());
    EXPECT_FALSE(paths.tempDir().isEmpty());
}
