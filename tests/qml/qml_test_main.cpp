// Qt Quick Test runner for tests/qml/tst_*.qml. Every test file gets an engine set up as the app
// sets up its own (same import path, style and icon font) with fake seams, reachable from the
// tests as `testServices`. Each test fails on warnings (failOnWarning in init); QML warnings outside
// test functions fail the run.
//
// With ORVANTI_TEXT_AUDIT set and ORVANTI_TRANSLATION naming the pseudo catalogue, the run is the
// pseudo-locale check of every screen the tests open: each frame of each window is read as the
// screen shows it, and a text without the marks that the tests' data does not explain fails the run.
// The tests' own comparisons with English texts cannot hold in that locale; their outcome is left out.

#include "app/application.h"
#include "app/translations.h"
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "domain/providers/repository_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/color_scheme.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "qml/support/item_test_data.h"
#include "qml/support/network_log.h"
#include "state/seams.h"
#include "support/test_environment.h"
#include "text_audit.h"
#include "ui/shell/app_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest/qtestcase.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

// QML warnings of every test engine: a broken binding outside a test function (while a test file
// loads, say) is not seen by failOnWarning, so the run fails on these afterwards.
QStringList qmlWarnings;

class SwitchableVersionInfo final : public VersionInfo {
public:
    [[nodiscard]] QFuture<std::optional<AppVersion>> load() const override
    {
        return QtFuture::makeReadyFuture(m_version);
    }
    std::optional<AppVersion> m_version =
        AppVersion{QStringLiteral("Orvanti"), QStringLiteral(ORVANTI_VERSION)};
};

// The pseudo-locale check over the tests' screens: every window that shows is read after each of its
// frames is laid out. A text is judged once, when it first shows; one that carries words outside the
// marks is kept when neither the weekday and month names nor the data file (titles the tests seeded
// or typed and saved) hold them. Editable fields' contents are what a test typed, not texts of ours.
class FrameTextAudit final : public QObject {
public:
    FrameTextAudit(QString databaseFile, QStringList testTexts)
        : m_databaseFile(std::move(databaseFile)), m_testTexts(std::move(testTexts))
    {
        // The product's name, which no language translates.
        m_testTexts << QStringLiteral("Orvanti");
        // Text a test types shows a letter at a time ("Saturda" before "Saturday"), also where it is
        // mirrored outside its field: the beginnings of the test's words count as its data too.
        static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
        QSet<QString> beginnings;
        for (const QString& text : std::as_const(m_testTexts)) {
            for (auto it = word.globalMatch(text); it.hasNext();) {
                const QString found = it.next().captured();
                for (qsizetype length = 3; length < found.size(); ++length)
                    beginnings.insert(found.left(length));
            }
        }
        m_typedBeginnings = beginnings.values();
    }

    // Called after each write to the data file: a title renamed or deleted a moment later may still
    // show in the next frames, so every text the file ever held counts as data.
    void noteStoredTexts()
    {
        // Read between the app's own jobs: a reader beside a write would make that write fail as locked.
        QStringList texts;
        if (const std::shared_ptr<AppDatabase> db = m_database.lock()) {
            QFuture<QStringList> read =
                db->run([file = m_databaseFile](sql::Connection&) { return text_audit::storedTexts(file); });
            read.waitForFinished();
            texts = read.result();
        }
        for (const QString& text : std::as_const(texts))
            m_everStored.insert(text);
    }

    // The test file's data file, whose writes the audit follows.
    void follow(const std::shared_ptr<AppDatabase>& database)
    {
        m_database = database;
        connect(database.get(), &AppDatabase::tablesChanged, this, [this] { noteStoredTexts(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QQuickWindow*>(watched);
            if (window && !m_windows.contains(window)) {
                m_windows.insert(window);
                connect(window, &QQuickWindow::afterAnimating, this, [this, window] { audit(*window); });
                connect(window, &QObject::destroyed, this, [this, window] { m_windows.remove(window); });
            }
        }
        return false;
    }

    // Prints what was found; true when every text was translatable.
    bool report() const
    {
        for (const QString& finding : m_findings)
            std::fprintf(stderr, "not translated: %s\n", qPrintable(finding));
        std::printf("pseudo locale: %lld frames, %lld distinct texts, %lld not translated\n",
                    static_cast<long long>(m_frames), static_cast<long long>(m_judged.size()),
                    static_cast<long long>(m_findings.size()));
        return m_findings.isEmpty() && m_frames > 0;
    }

private:
    void audit(QQuickWindow& window)
    {
        ++m_frames;
        QStringList fresh;
        for (const QString& text : text_audit::shownTexts(window, false)) {
            if (!m_judged.contains(text)) {
                m_judged.insert(text);
                fresh << text;
            }
        }
        if (fresh.isEmpty())
            return;
        if (m_names.isEmpty())
            m_names = text_audit::localeNames();
        QStringList unmarked = text_audit::unmarkedTexts(fresh, m_names + m_typedBeginnings, m_testTexts);
        // Written by another connection (a change "made elsewhere"), the data file has not told us yet.
        if (!unmarked.isEmpty())
            noteStoredTexts();
        if (!unmarked.isEmpty())
            unmarked = text_audit::unmarkedTexts(unmarked, m_names + m_typedBeginnings + m_everStored.values(),
                                                 m_testTexts);
        for (const QString& text : unmarked)
            m_findings << QStringLiteral("\"%1\" in %2()")
                              .arg(text, QString::fromUtf8(QTest::currentTestFunction()));
    }

    QString m_databaseFile;
    std::weak_ptr<AppDatabase> m_database;
    QStringList m_testTexts;
    QStringList m_typedBeginnings;
    QSet<QString> m_everStored;
    QSet<QQuickWindow*> m_windows;
    QSet<QString> m_judged;
    QStringList m_names;
    QStringList m_findings;
    qint64 m_frames = 0;
};

} // namespace

// The fakes behind one test file's engine, for the tests to arrange and inspect.
class QmlTestServices : public QObject {
    Q_OBJECT

public:
    explicit QmlTestServices(QObject* parent) : QObject(parent) {}

    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<RecordingUrlLauncher> launcher = std::make_shared<RecordingUrlLauncher>();
    std::shared_ptr<SwitchableVersionInfo> version = std::make_shared<SwitchableVersionInfo>();
    std::shared_ptr<FixedColorScheme> colorScheme = std::make_shared<FixedColorScheme>();

    Q_INVOKABLE void clearPreferences() { preferences->clear(); }
    Q_INVOKABLE void setPreference(const QString& key, double value) { preferences->writeDouble(key, value); }
    // The stored number, or undefined when nothing is stored.
    Q_INVOKABLE QVariant preference(const QString& key) const
    {
        const auto value = preferences->readDouble(key);
        return value ? QVariant(*value) : QVariant();
    }
    Q_INVOKABLE QStringList openedUrls() const
    {
        QStringList urls;
        for (const QUrl& url : launcher->opened())
            urls << url.toString();
        return urls;
    }
    Q_INVOKABLE void clearOpenedUrls() { launcher->clear(); }
    Q_INVOKABLE void setVersion(const QString& name, const QString& version)
    {
        this->version->m_version = AppVersion{name, version};
    }
    Q_INVOKABLE void setVersionUnavailable() { version->m_version.reset(); }
    // The desktop's preference as the theme hears it, changed live.
    Q_INVOKABLE void setDarkScheme(bool dark)
    {
        colorScheme->setColorScheme(dark ? ColorScheme::Dark : ColorScheme::Light);
    }
};

class QmlTestSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("OrvantiTests"));
        QCoreApplication::setApplicationName(QStringLiteral("OrvantiQmlTests"));
        configureQuickStyle();
        // The tests read the English texts, whatever the language of the shell that runs them (the
        // pseudo-locale check names its catalogue in ORVANTI_TRANSLATION).
        installTranslations(*QCoreApplication::instance(), {QStringLiteral("en")});
        if (qEnvironmentVariableIsSet("ORVANTI_TEXT_AUDIT")) {
            m_audit = std::make_unique<FrameTextAudit>(
                appDatabaseFile(FixedAppPaths(documentsPath(), m_dir.path())), testFileTexts());
            QCoreApplication::instance()->installEventFilter(m_audit.get());
        }
    }

    [[nodiscard]] FrameTextAudit* audit() const { return m_audit.get(); }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& w : warnings)
                qmlWarnings.append(w.toString());
        });
        // Every network request of the engine is noted (and answered locally).
        auto* network = new NetworkLog(engine);
        engine->setNetworkAccessManagerFactory(network);
        engine->rootContext()->setContextProperty(QStringLiteral("networkLog"), network);
        auto* fakes = new QmlTestServices(engine);
        auto* services =
            new AppServices(std::make_shared<FakeClock>(QDateTime(QDate(2025, 3, 12), QTime(15, 0))),
                            std::make_shared<SequentialIdGenerator>(), fakes->preferences,
                            std::make_shared<FixedAppPaths>(documentsPath(), m_dir.path()), fakes->launcher,
                            fakes->version, engine);
        services->setColorSchemeSource(fakes->colorScheme);
        setUpEngine(*engine, *services);
        engine->rootContext()->setContextProperty(QStringLiteral("testServices"), fakes);
        if (m_audit)
            m_audit->follow(services->container().read(dbProvider));
        engine->rootContext()->setContextProperty(QStringLiteral("testData"),
                                                  new ItemTestData(services->container(), engine));
    }

private:
    // The string literals of the test files this run loads (`-input`), but for those on a line that
    // compares or verifies: a test's own titles, names and units are data it gives the screens, while
    // an expected value may be a text of the app that the check must still see.
    [[nodiscard]] static QStringList testFileTexts()
    {
        const QStringList args = QCoreApplication::arguments();
        const qsizetype input = args.indexOf(QStringLiteral("-input"));
        const QFileInfo where(input >= 0 ? args.value(input + 1) : QStringLiteral(QUICK_TEST_SOURCE_DIR));
        QStringList files;
        if (where.isDir()) {
            for (const QFileInfo& file : QDir(where.filePath()).entryInfoList({QStringLiteral("tst_*.qml")}))
                files << file.filePath();
        } else {
            files << where.filePath();
        }
        static const QRegularExpression literal(
            QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"|'((?:[^'\\\\]|\\\\.)*)'"));
        QStringList texts;
        for (const QString& path : std::as_const(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                const QString lower = line.toLower();
                if (lower.contains(QLatin1String("compare(")) || lower.contains(QLatin1String("verify(")))
                    continue;
                for (auto it = literal.globalMatch(line); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    QString text = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
                    text.replace(QLatin1String("\\\""), QLatin1String("\""))
                        .replace(QLatin1String("\\n"), QLatin1String("\n"));
                    if (text.trimmed().size() > 1)
                        texts << text;
                }
            }
        }
        texts.removeDuplicates();
        return texts;
    }

    [[nodiscard]] QString documentsPath() const { return m_dir.path() + QStringLiteral("/docs"); }

    QTemporaryDir m_dir;
    std::unique_ptr<FrameTextAudit> m_audit;
};

int main(int argc, char** argv)
{
    test_support::setTestEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    const int result = quick_test_main_with_setup(argc, argv, "orvanti_qml", QUICK_TEST_SOURCE_DIR, &setup);
    if (const FrameTextAudit* audit = setup.audit()) {
        return audit->report() ? 0 : 1;
    }
    if (result == 0 && !qmlWarnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %lld QML warning(s) during the tests:\n",
                     static_cast<long long>(qmlWarnings.size()));
        for (const QString& w : std::as_const(qmlWarnings))
            std::fprintf(stderr, "  %s\n", qPrintable(w));
        return 1;
    }
    return result;
}

#include "qml_test_main.moc"
