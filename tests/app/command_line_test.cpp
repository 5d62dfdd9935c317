/*
 * Tests the built program from outside, as a separate process, judging it by its exit code, its
 * printed text and the bytes of its data file. Each test gets its own temporary home folder,
 * writes calendar files into it and passes arguments and typed answers to orvanti(), which waits
 * for the program to end. One test first keeps a second process running through startApp() and
 * follows its output with appPrinted(). Both processes must share the same home and runtime
 * folders, or the import could not reach the running app.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real program's verbs, run as a script would run them: a private HOME (so a private data file),
// no display. Each exits 0 on success and 1 with its message on failure.
namespace {

class CommandLine : public ::testing::Test {
protected:
    struct Result {
        // Stays -1 unless the program ended normally, so a crash matches neither the 0 nor the 1
        // that the tests expect.
        int code = -1;
        QString out;
        QString err;
    };

    // Runs the program once to its end and collects both output streams. `input` is all that the
    // program can read as typed answers; `language` holds variable names with their values.
    Result orvanti(const QStringList& args, const QByteArray& input = {},
                   const QList<std::pair<QString, QString>>& language = {})
    {
        QProcess run;
        auto env = QProcessEnvironment::systemEnvironment();
        // The language variables the test names replace the English the test programs run in.
        for (const auto& [name, value] : language) {
            // All three go, not just the named one, because a stronger variable left over from the
            // environment would win: LC_MESSAGES=de_AT.UTF-8 has no effect while LC_ALL or
            // LANGUAGE says English. LANG is left as inherited.
            for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                env.remove(QString::fromLatin1(variable));
            // An empty value leaves the variable unset rather than set to nothing.
            if (!value.isEmpty())
                env.insert(name, value);
        }
        env.insert(QStringLiteral("HOME"), m_home.path());
        // Set as well as HOME, since an inherited value would lead back to the configuration of
        // whoever runs the tests.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        // The same runtime folder as the app's, where a running app listens.
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        // Access for the owner alone is what the XDG rules demand of a runtime folder, and Qt
        // prints a warning for other permissions.
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Leak reports of an AddressSanitizer build would change the exit code and add text to the
        // error output. Options already set by the caller are kept.
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(m_home.path());
        run.start(QStringLiteral(ORVANTI_APP_BINARY), args);
        run.write(input);
        // Sends end of input once `input` is written, so a verb that reads further gets an end
        // instead of waiting until the time limit below.
        run.closeWriteChannel();
        // The limit is 60 seconds. Running over it marks the test as failed but does not leave
        // this helper, so a Result is still returned.
        EXPECT_TRUE(run.waitForFinished(60000));
        return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1,
                QString::fromUtf8(run.readAllStandardOutput()),
                QString::fromUtf8(run.readAllStandardError())};
    }

    // Writes `bytes` into the private home and returns the full path. The file is flushed and
    // closed when `f` goes out of scope, before a caller can hand the path to the program.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_home.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Fingerprint of the data file, for telling whether a run changed it. It is empty when the
    // file can't be opened, for instance because none exists yet, so two empty results compare
    // equal.
    QByteArray databaseHash() const
    {
        QFile f(m_home.filePath(QStringLiteral("Documents/orvanti.sqlite")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // The app itself, running on the same data file, so a verb hands its work over.
    QProcess& startApp()
    {
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanti.app.debug=true"));
        env.insert(QStringLiteral("ORVANTI_COLOR_SCHEME"), QStringLiteral("light"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_app.setProcessEnvironment(env);
        // Qt's log normally goes to standard error; merging the channels lets appPrinted() find
        // log lines and ordinary output in one stream.
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        m_app.start(QStringLiteral(ORVANTI_APP_BINARY), {});
        EXPECT_TRUE(m_app.waitForStarted());
        return m_app;
    }
    // Waits until the app has printed `text` (or ended).
    bool appPrinted(const QString& text)
    {
        // At most 600 rounds of up to 100 ms, so about a minute. Output is gathered across calls,
        // so a text split between two reads is found, and one printed before the call matches at
        // once.
        for (int i = 0; i < 600 && !m_appOutput.contains(text) && m_app.state() != QProcess::NotRunning;
             ++i) {
            m_app.waitForReadyRead(100);
            m_appOutput += QString::fromUtf8(m_app.readAll());
        }
        return m_appOutput.contains(text);
    }
    // The app would otherwise outlive the test. Waiting after the kill makes sure that it has let
    // go of the home folder before that is deleted.
    void TearDown() override
    {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.kill();
            m_app.waitForFinished();
        }
    }

    // Declared before m_app so that it is destroyed after it; the folder is removed with all its
    // files at that point.
    QTemporaryDir m_home;
    QProcess m_app;
    QString m_appOutput;
};

// Two tasks, the second completed and related to the first. The tests count on these contents: the
// calendar name Garden becomes a new space with the code GARDE, and the summary reads 2 tasks and
// 0 lists.
const QByteArray kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nX-WR-CALNAME:Garden\r\n"
    "BEGIN:VTODO\r\nUID:t-1@test\r\nSUMMARY:Prune the roses\r\nDUE;VALUE=DATE:20260320\r\n"
    "END:VTODO\r\nBEGIN:VTODO\r\nUID:t-2@test\r\nSUMMARY:Buy gloves\r\nRELATED-TO:t-1@test\r\n"
    "STATUS:COMPLETED\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";

TEST_F(CommandLine, HelpListsTheVerbs)
{
    const Result help = orvanti({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("orvanti export [--space CODE] [--output FILE|FOLDER]")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("orvanti import FILE... [--space CODE] [--yes]")));
}

TEST_F(CommandLine, ImportAsksThenImportsAndExportWritesItBack)
{
    const QString ics = file(QStringLiteral("garden.ics"), kCalendar);

    // Without --yes it shows the summary and asks; "n" writes nothing.
    const Result declined = orvanti({QStringLiteral("import"), ics}, "n\n");
    // Answering no counts as a failure for the exit code, though its message goes to standard
    // output.
    EXPECT_EQ(declined.code, 1);
    EXPECT_TRUE(declined.out.contains(QStringLiteral("2 tasks and 0 lists into Garden (new space GARDE)")))
        << declined.out.toStdString();
    EXPECT_TRUE(declined.out.contains(QStringLiteral("Nothing imported.")));
    // Taken after the declined run, so the comparison below shows the effect of the accepted
    // import alone.
    const QByteArray untouched = databaseHash();

    const Result imported = orvanti({QStringLiteral("import"), ics, QStringLiteral("--yes")});
    EXPECT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains(QStringLiteral("Imported 2 items."))) << imported.out.toStdString();
    EXPECT_NE(databaseHash(), untouched);

    const QString out = m_home.filePath(QStringLiteral("out.ics"));
    const Result exported = orvanti({QStringLiteral("export"), QStringLiteral("--space"),
                                     QStringLiteral("GARDE"), QStringLiteral("--output"), out});
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.contains(QStringLiteral("Exported 2 items from 1 spaces to")))
        << exported.out.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("SUMMARY:Prune the roses"));
    // The imported calendar has no such property, so finding it shows that the export adds the
    // item codes itself.
    EXPECT_TRUE(text.contains("X-ORVANTI-CODE:GARDE-002"));
    EXPECT_TRUE(text.contains("STATUS:COMPLETED"));
}

TEST_F(CommandLine, WhileTheAppRunsTheImportIsHandedToIt)
{
    startApp();
    // The import must not start before the app listens, or there would be no one to hand it to.
    ASSERT_TRUE(appPrinted(QStringLiteral("Listening for later starts on"))) << m_appOutput.toStdString();
    const Result imported = orvanti(
        {QStringLiteral("import"), file(QStringLiteral("garden.ics"), kCalendar), QStringLiteral("--yes")});
    EXPECT_EQ(imported.code, 0) << imported.err.toStdString();
    // The wording differs from the "Imported 2 items." of a direct import, which is how the test
    // tells the two ways apart.
    EXPECT_TRUE(imported.out.contains(QStringLiteral("Imported 2 items into the running Orvanti.")))
        << imported.out.toStdString();
    EXPECT_TRUE(appPrinted(QStringLiteral("Imported 2 items handed over by another start")))
        << m_appOutput.toStdString();
    // Read back from the file while the app keeps running.
    const Result exported = orvanti(
        {QStringLiteral("export"), QStringLiteral("--output"), m_home.filePath(QStringLiteral("all.ics"))});
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.contains(QStringLiteral("Exported 2 items from 1 spaces")))
        << exported.out.toStdString();
}

// The verbs choose the language as the window does: LANGUAGE first, else LC_ALL, LC_MESSAGES or LANG.
TEST_F(CommandLine, SpeaksTheLanguageTheUserChose)
{
    const QString ics = file(QStringLiteral("garden.ics"), kCalendar);
    // The second case needs the region and encoding in de_AT.UTF-8 to lead to the German texts; in
    // the third, English stands first in the list, so the German after it is not used.
    const struct {
        QList<std::pair<QString, QString>> language;
        const char* summary;
        const char* declined;
    } cases[] = {
        {{{QStringLiteral("LANGUAGE"), QStringLiteral("de")}},
         "2 Aufgaben und 0 Listen in Garden (neuer Bereich GARDE)",
         "Nichts importiert."},
        {{{QStringLiteral("LC_MESSAGES"), QStringLiteral("de_AT.UTF-8")}},
         "2 Aufgaben und 0 Listen in Garden (neuer Bereich GARDE)",
         "Nichts importiert."},
        {{{QStringLiteral("LANGUAGE"), QStringLiteral("en:de")}},
         "2 tasks and 0 lists into Garden (new space GARDE)",
         "Nothing imported."},
    };
    // Every round declines, so the space is still new in the next one and the same summary can be
    // expected again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.first().first.toStdString() + "=" + c.language.first().second.toStdString());
        const Result declined = orvanti({QStringLiteral("import"), ics}, "n\n", c.language);
        EXPECT_EQ(declined.code, 1);
        EXPECT_TRUE(declined.out.contains(QString::fromUtf8(c.summary))) << declined.out.toStdString();
        EXPECT_TRUE(declined.out.contains(QString::fromUtf8(c.declined))) << declined.out.toStdString();
    }
    const QList<std::pair<QString, QString>> german{{QStringLiteral("LANGUAGE"), QStringLiteral("de")}};
    // German's own "j" answers the question; the synopses of the help stay command lines.
    const Result imported = orvanti({QStringLiteral("import"), ics}, "j\n", german);
    EXPECT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains(QStringLiteral("2 Elemente importiert.")))
        << imported.out.toStdString();
    const Result help = orvanti({QStringLiteral("--help")}, {}, german);
    EXPECT_TRUE(help.out.contains(QStringLiteral("orvanti import FILE... [--space CODE] [--yes]")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("Aufruf: orvanti [VERB [OPTIONEN]]")))
        << help.out.toStdString();
    // The import above made only two items, so number 9 does not exist.
    const Result missing = orvanti({QStringLiteral("done"), QStringLiteral("GARDE-9")}, {}, german);
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Kein Element GARDE-9"))) << missing.err.toStdString();
}

TEST_F(CommandLine, BadInputFailsWithItsMessageAndLeavesTheFileAlone)
{
    // Fills the data file first, so that the hashes below compare real contents rather than two
    // missing files.
    ASSERT_EQ(
        orvanti({QStringLiteral("import"), file(QStringLiteral("a.ics"), kCalendar), QStringLiteral("--yes")})
            .code,
        0);
    const QByteArray before = databaseHash();
    struct Case {
        QStringList args;
        const char* message;
    };
    // The input files are written while this array is built. missing.ics is only named, never
    // created, and b.ics is a valid calendar, which leaves the unknown space code as the sole
    // reason to fail.
    const Case cases[] = {
        {{QStringLiteral("import"), file(QStringLiteral("notes.txt"), "shopping: milk\n"),
          QStringLiteral("--yes")},
         "Import failed, nothing was changed: notes.txt is neither an iCalendar file"},
        {{QStringLiteral("import"), m_home.filePath(QStringLiteral("missing.ics")), QStringLiteral("--yes")},
         "does not exist"},
        {{QStringLiteral("import"), file(QStringLiteral("b.ics"), kCalendar), QStringLiteral("--space"),
          QStringLiteral("NOPE"), QStringLiteral("--yes")},
         "No space has the code NOPE"},
        {{QStringLiteral("export"), QStringLiteral("--space"), QStringLiteral("NOPE")},
         "Export failed: No space has the code NOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Result r = orvanti(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // Checked after each case, so the trace names the one that wrote. Comparing bytes also
        // catches a change that no message would show.
        EXPECT_EQ(databaseHash(), before);
    }
}

} // namespace
