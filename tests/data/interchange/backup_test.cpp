/*
 * Tests the files written beside the database: manual backups, calendar exports, the copy made
 * before an upgrade, and the copy of current data kept during a restore. The tests clear the
 * process umask first, so private permissions can only come from the code that creates the files.
 * Copies are opened through separate connections to see what they really hold. The restore test
 * makes the backup before adding a second space, so the counts of 1 and 2 tell which data ended up
 * where.
 */
#include "data/database/database_copy.h"
#include "data/database/schema.h"
#include "data/interchange/backup_repository.h"
#include "interchange_fixture.h"

#include <QSignalSpy>
#include <sys/stat.h>

namespace {

// The permission bits of a file.
int modeOf(const QString& path)
{
    // The word struct is needed because stat is also the name of the function. The mask drops the
    // file type bits: a regular file's 0100600 becomes 0600. A file that cannot be read gives -1,
    // which matches no real mode.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777)
                                                                   : -1;
}

// Opens a copy on its own and counts its spaces.
std::int64_t spacesIn(const QString& file)
{
    // The connection is local and closes on return, so the file is not held open for the steps
    // that follow.
    sql::Connection c(file);
    return c.queryInt(QStringLiteral("SELECT count(*) FROM spaces"));
}

// Every file written beside the database is the owner's alone, whatever the umask says.
class Umask : public ::testing::Test {
protected:
    // With no bits masked, a file created with 0666 would really get 0666, so a 0600 found later
    // was asked for explicitly.
    void SetUp() override { m_old = ::umask(0); }
    // The umask belongs to the whole process, so it must be put back or later tests would create
    // files under the wrong rules.
    void TearDown() override { ::umask(m_old); }
    mode_t m_old = 0;
};

using BackupTest = Umask;

TEST_F(BackupTest, BackUpNowWritesAConsistentCheckedPrivateCopyWhileTheFileIsOpen)
{
    InterchangeFile file;
    waitFor(file.spaces.create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
    BackupRepository backups(*file.t.db);
    const QString target = file.t.dir.filePath(QStringLiteral("copy.sqlite"));
    EXPECT_EQ(waitFor(backups.backUp(target)), target);
    EXPECT_EQ(modeOf(target), 0600);
    EXPECT_NO_THROW(database_copy::checkCopy(target));
    EXPECT_EQ(spacesIn(target), 1);
    // A second backup never writes over a file that is there.
    EXPECT_THROW(waitFor(backups.backUp(target)), DataError);
    // Counted again after the refusal, to show that the first copy is still whole.
    EXPECT_EQ(spacesIn(target), 1);
}

TEST_F(BackupTest, ExportsAreTheOwnersAloneToo)
{
    InterchangeFile file;
    waitFor(file.spaces.create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
    const QString one = file.t.dir.filePath(QStringLiteral("all.ics"));
    // The folder is not created here. The path ends in a slash, and the export puts a file named
    // after the space's code inside it.
    const QString folder = file.t.dir.filePath(QStringLiteral("calendars/"));
    (void)export_writer::write(file.exported(), one);
    (void)export_writer::write(file.exported(), folder);
    EXPECT_EQ(modeOf(one), 0600);
    EXPECT_EQ(modeOf(folder + QStringLiteral("HOME.ics")), 0600);
}

TEST_F(BackupTest, AnOlderFileIsCopiedBesideItselfBeforeItIsUpgraded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvanti.sqlite"));
    {
        sql::Connection old(path);
        const QStringList& create = schema::createStatements();
        // Only the first eight statements are run, which leaves out the comments table and so
        // gives the file its older shape.
        for (int i = 0; i < 8; ++i)
            old.exec(create[i]);
        old.exec(QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) "
                                "VALUES ('s1', 'Old', 'OLD', 0, 0)"));
        // The stored version is what marks the file as old; the inner block then closes the
        // connection before the file is opened for real.
        old.exec(QStringLiteral("PRAGMA user_version = 3"));
    }
    const QString copy = database_copy::upgradeCopyPath(path, 3);
    EXPECT_EQ(copy, path + QStringLiteral(".v3.bak"));
    {
        FixedAppPaths paths(dir.path(), dir.path());
        // Opening is what triggers both the copy and the upgrade, and version 4 below shows the
        // upgrade went through.
        AppDatabase db(openAppDatabaseConnection(paths));
        EXPECT_EQ(waitFor(db.run(
                      [](sql::Connection& c) { return c.queryInt(QStringLiteral("PRAGMA user_version")); })),
                  4);
    }
    // An assertion that stops the test, since the checks below open this file.
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(modeOf(copy), 0600);
    sql::Connection kept(copy);
    EXPECT_EQ(kept.queryInt(QStringLiteral("PRAGMA user_version")), 3);
    // Version 3 and no comments table show that the copy was taken before any upgrade step touched
    // the data.
    EXPECT_EQ(kept.queryInt(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'comments'")), 0);
    EXPECT_EQ(kept.queryInt(QStringLiteral("SELECT count(*) FROM spaces")), 1);
}

TEST_F(BackupTest, RestoreReplacesTheDataKeepsTheCurrentOneAndRefusesADamagedBackup)
{
    InterchangeFile file;
    waitFor(file.spaces.create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
    BackupRepository backups(*file.t.db);
    const QString backup = file.t.dir.filePath(QStringLiteral("backup.sqlite"));
    waitFor(backups.backUp(backup));
    // Added after the backup, so a restore must make this space disappear from the live data and
    // keep it in the copy set aside.
    waitFor(file.spaces.create({.name = QStringLiteral("Work"), .code = QStringLiteral("WORK")}));

    // Not a database at all: refused before anything changes.
    const QString junk = file.t.dir.filePath(QStringLiteral("junk.sqlite"));
    writeFile(junk, QByteArray(8192, 'x'));
    const QByteArray before = file.sha256();
    // Caught by hand because the message is checked as well as the type.
    try {
        waitFor(backups.restore(junk, file.t.dir.filePath(QStringLiteral("kept-1.sqlite"))));
        ADD_FAILURE() << "a damaged backup was restored";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("is not an intact Orvanti database")))
            << e.message().toStdString();
    }
    EXPECT_EQ(file.sha256(), before);
    // The refusal comes before the current data is copied aside, so no leftover file appears
    // either.
    EXPECT_FALSE(QFile::exists(file.t.dir.filePath(QStringLiteral("kept-1.sqlite"))));

    QSignalSpy announced(file.t.db.get(), &AppDatabase::tablesChanged);
    const QString kept = file.t.dir.filePath(QStringLiteral("kept-2.sqlite"));
    waitFor(backups.restore(backup, kept));
    EXPECT_EQ(file.count(QStringLiteral("SELECT count(*) FROM spaces")), 1);
    // The kept copy has both spaces, the state just before the restore, while the live database is
    // back to one.
    EXPECT_EQ(spacesIn(kept), 2);
    EXPECT_EQ(modeOf(kept), 0600);
    // Stops here if nothing was announced, as last() must not be called on an empty list.
    ASSERT_GE(announced.count(), 1);
    EXPECT_TRUE(announced.last().first().value<QSet<QString>>().contains(QStringLiteral("spaces")));
}

} // namespace
