/*
 * Runs export, import, backup and restore as coroutines on behalf of the screens. Each public call
 * checks m_busy or its input, then starts a task that marks the model busy, awaits the repository
 * work and reports through finish(). Import takes two steps: prepareImport() leaves the sources in
 * m_pendingSources, and confirmImport() applies them or cancelImport() drops them. Import and
 * restore also refresh the providers once the data has changed.
 */
#include "ui/interchange/data_transfer_view_model.h"

#include "data/database/app_database.h"
#include "data/interchange/backup_repository.h"
#include "data/interchange/export_writer.h"
#include "data/interchange/interchange_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "state/async_value.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/log_categories.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/seams.h"
#include "ui/interchange/transfer_refresh.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QVariantMap>

namespace {

// A path as typed: a file: URL is taken as its path, "~/" as the home folder.
QString pathFromField(const QString& text)
{
    // Only a lone "~" or a leading "~/" means the home folder: "~/a.ics" loses its first character
    // and becomes the home path plus "/a.ics", while "~bob/a.ics" is returned as typed.
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("file:")))
        return QUrl(trimmed).toLocalFile();
    if (trimmed == QLatin1String("~") || trimmed.startsWith(QLatin1String("~/")))
        return QDir::homePath() + trimmed.mid(1);
    return trimmed;
}

// Writes the calendars on a pool thread, reporting each finished space as progress.
QFuture<export_writer::ExportResult> writeInBackground(QList<ExportedSpace> spaces, QString output)
{
    // QPromise can be moved but not copied; the shared pointer keeps the lambda copyable and the
    // promise alive on the pool thread after this function has returned.
    auto promise = std::make_shared<QPromise<export_writer::ExportResult>>();
    QFuture<export_writer::ExportResult> future = promise->future();
    // Started, and given its range, before the work is queued, so the caller gets a future that is
    // already running and knows its total.
    promise->start();
    promise->setProgressRange(0, static_cast<int>(spaces.size()));
    QThreadPool::globalInstance()->start([promise, spaces = std::move(spaces), output = std::move(output)] {
        try {
            promise->addResult(export_writer::write(spaces, output,
                                                    [&](int done, int) { promise->setProgressValue(done); }));
        } catch (...) {
            // Kept in the future for whoever awaits it, rather than thrown out of the pool thread.
            // finish() follows on both paths, so a failed write ends the future too.
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

} // namespace

DataTransferViewModel::DataTransferViewModel(QObject* parent) : ViewModel(parent) {}

void DataTransferViewModel::build(BuildRef& ref)
{
    // Spaces that have not loaded give an empty list of choices; the list fills when the watched
    // provider has a value and build() runs again.
    QVariantList choices;
    for (const Space& space : ref.watch(activeSpaces).value().value_or(QList<Space>{}))
        choices << QVariantMap{{QStringLiteral("name"), space.name}, {QStringLiteral("code"), space.code}};
    m_spaceChoices = std::move(choices);
    m_documentsFolder = QDir::cleanPath(ref.read(state::appPathsProvider)->documentsDir());
}

QString DataTransferViewModel::suggestedBackupName() const
{
    return BackupRepository::suggestedName(QDateTime::currentDateTime());
}

void DataTransferViewModel::setBusy(bool busy, double progress)
{
    m_busy = busy;
    m_progress = progress;
    // Going busy drops the last run's message and failure mark, so an old result is not shown
    // beside new progress.
    if (busy) {
        m_message.clear();
        m_failed = false;
    }
    Q_EMIT stateChanged();
}

void DataTransferViewModel::finish(const QString& message, bool failed)
{
    // The common end of a run, good or bad. All four fields are set before the one signal, so a
    // reader never sees a new message with the old busy state. Failures are logged as well.
    m_busy = false;
    m_progress = -1;
    m_message = message;
    m_failed = failed;
    if (failed)
        qCWarning(lcUi).noquote() << message;
    Q_EMIT stateChanged();
}

void DataTransferViewModel::clearMessage()
{
    // With no message there is nothing to change, so no signal is sent.
    if (m_message.isEmpty())
        return;
    m_message.clear();
    m_failed = false;
    Q_EMIT stateChanged();
}

void DataTransferViewModel::refreshAll(bool everything)
{
    // Without a container there are no providers to refresh.
    if (state::Container* c = container())
        refreshAfterTransfer(*c, everything);
}

void DataTransferViewModel::exportTo(const QString& target, const QString& spaceCode, bool toFolder)
{
    if (m_busy || target.isEmpty())
        return;
    QString path = pathFromField(target);
    // The writer receives only the path, not toFolder, so the trailing slash is the one sign
    // passed on that a folder was asked for.
    if (toFolder && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Nothing waits for the task here; its result reaches the screen through finish().
    [[maybe_unused]] Task<void> task = exportTask(path, spaceCode, toFolder);
}

Task<void> DataTransferViewModel::exportTask(QString target, QString spaceCode, bool toFolder)
{
    // Becomes null when the model is destroyed, which can happen while the task is suspended; code
    // after a co_await tests it before touching members. The parameters are taken by value for the
    // same reason: the caller's strings may be gone by then.
    const QPointer<DataTransferViewModel> self(this);
    const QPointer<state::Container> c(container());
    if (!c)
        co_return;
    // The length is unknown while the spaces are being read, hence -1 until the writer reports
    // progress.
    setBusy(true, -1);
    const auto db = c->read(dbProvider);
    InterchangeRepository repository(*db, *c->read(state::idGeneratorProvider),
                                     *c->read(state::clockProvider));
    try {
        // An empty code becomes nullopt, which stands for every space.
        const QList<ExportedSpace> spaces = co_await awaitOn(
            repository.readSpaces(spaceCode.isEmpty() ? std::nullopt : std::optional<QString>(spaceCode)),
            this);
        if (!self)
            co_return;
        auto write = writeInBackground(spaces, target);
        auto* watcher = new QFutureWatcher<export_writer::ExportResult>(this);
        connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, watcher](int value) {
            // The maximum is the number of spaces, so 2 finished out of 4 gives 0.5. A maximum of
            // 0 gives -1 instead of a division by zero.
            const int total = watcher->progressMaximum();
            m_progress = total > 0 ? double(value) / total : -1;
            Q_EMIT stateChanged();
        });
        // Set after connecting, so that progress reported early is not missed.
        watcher->setFuture(write);
        const export_writer::ExportResult result = co_await awaitOn(write, this);
        watcher->deleteLater();
        if (!self)
            co_return;
        // A folder export names the folder; a file export names the first file written, or an
        // empty string if the result lists none.
        const QString where = toFolder ? QDir::cleanPath(target) : result.files.value(0);
        finish(DataTransferTexts::tr("Exported %1 from %2 to %3")
                   .arg(DataTransferTexts::tr("%n item(s)", nullptr, result.items),
                        DataTransferTexts::tr("%n space(s)", nullptr, result.spaces), where),
               false);
    } catch (...) {
        if (self)
            finish(DataTransferTexts::tr("Export failed: %1").arg(state::errorText(std::current_exception())), true);
    }
}

void DataTransferViewModel::prepareImport(const QStringList& chosen, const QString& spaceCode)
{
    if (m_busy || chosen.isEmpty())
        return;
    QStringList paths;
    // A folder is replaced by its own matching files in name order, without going into subfolders.
    // Any other path is kept whatever its extension, so a missing file only comes to light when it
    // is read.
    for (const QString& entry : chosen) {
        const QString path = pathFromField(entry);
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            for (const QString& name : folder.entryList({QStringLiteral("*.ics"), QStringLiteral("*.json")},
                                                        QDir::Files, QDir::Name))
                paths << folder.filePath(name);
        } else {
            paths << path;
        }
    }
    // Reached only when every chosen entry was a folder without matching files, since a plain path
    // is always added.
    if (paths.isEmpty()) {
        finish(DataTransferTexts::tr("Import: %1 holds no .ics or .json files")
                   .arg(chosen.join(QStringLiteral(", "))),
               true);
        return;
    }
    setBusy(true, -1);
    // The files are read right here, before the task starts, so this catch covers reading errors;
    // previewTask() handles those of the preview itself.
    try {
        QList<ImportSource> sources = import_source::readFiles(paths);
        [[maybe_unused]] Task<void> task = previewTask(std::move(sources), spaceCode);
    } catch (...) {
        finish(DataTransferTexts::tr("Import failed, nothing was changed: %1")
                   .arg(state::errorText(std::current_exception())),
               true);
    }
}

Task<void> DataTransferViewModel::previewTask(QList<ImportSource> sources, QString spaceCode)
{
    const QPointer<DataTransferViewModel> self(this);
    const QPointer<state::Container> c(container());
    if (!c)
        co_return;
    const auto db = c->read(dbProvider);
    InterchangeRepository repository(*db, *c->read(state::idGeneratorProvider),
                                     *c->read(state::clockProvider));
    try {
        const ImportSummary summary = co_await awaitOn(
            repository.preview(sources,
                               spaceCode.isEmpty() ? std::nullopt : std::optional<QString>(spaceCode)),
            this);
        if (!self)
            co_return;
        // Stored only after the preview has succeeded. This is what makes importPending true and
        // gives confirmImport() something to apply.
        m_pendingSources = std::move(sources);
        m_pendingSpace = spaceCode;
        QStringList files;
        // Goes through the member because `sources` has just been moved from.
        for (const ImportSource& s : m_pendingSources)
            files << s.fileName;
        m_summaryTitle = DataTransferTexts::tr("Import %1?").arg(files.join(QStringLiteral(", ")));
        m_summaryLines = summary.targetLines();
        m_skippedLines = summary.skipped;
        // Properties without a place are added to the skipped lines as one joined line, each name
        // followed by its value in brackets.
        if (!summary.unknownProperties.isEmpty()) {
            QStringList names;
            for (auto it = summary.unknownProperties.cbegin(); it != summary.unknownProperties.cend(); ++it)
                names << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
            m_skippedLines << DataTransferTexts::tr("Not imported, no place for them: %1")
                                  .arg(names.join(QStringLiteral(", ")));
        }
        // finish() is not used, as there is no message to show. Busy must be false before
        // summaryReady, or a confirmImport() called straight from that signal would return at its
        // busy check.
        m_busy = false;
        Q_EMIT stateChanged();
        Q_EMIT summaryReady();
    } catch (...) {
        if (self)
            finish(DataTransferTexts::tr("Import failed, nothing was changed: %1")
                       .arg(state::errorText(std::current_exception())),
                   true);
    }
}

void DataTransferViewModel::cancelImport()
{
    // Emptying the sources turns importPending false, and the preview wrote nothing that would
    // have to be undone. The title and space code stay until the next preview overwrites them.
    m_pendingSources.clear();
    m_summaryLines.clear();
    m_skippedLines.clear();
    finish(DataTransferTexts::tr("Import cancelled: nothing was changed."), false);
}

void DataTransferViewModel::confirmImport()
{
    // A second confirm does nothing: either the first is still running or it has already taken the
    // sources.
    if (m_busy || m_pendingSources.isEmpty())
        return;
    [[maybe_unused]] Task<void> task = importTask();
}

Task<void> DataTransferViewModel::importTask()
{
    const QPointer<DataTransferViewModel> self(this);
    const QPointer<state::Container> c(container());
    if (!c)
        co_return;
    // Taken out of the member before the first co_await, so the same sources cannot be applied
    // twice. After a failure they are gone too, and the files have to be prepared again.
    const QList<ImportSource> sources = std::exchange(m_pendingSources, {});
    const QString spaceCode = m_pendingSpace;
    setBusy(true, -1);
    const auto db = c->read(dbProvider);
    InterchangeRepository repository(*db, *c->read(state::idGeneratorProvider),
                                     *c->read(state::clockProvider));
    try {
        const ImportSummary done = co_await awaitOn(
            repository.apply(sources, spaceCode.isEmpty() ? std::nullopt : std::optional<QString>(spaceCode)),
            this);
        if (!self)
            co_return;
        // An import refreshes the shorter set of providers; restoreTask() asks for the full one.
        refreshAll(false);
        QStringList spaces;
        for (const ImportTargetSummary& t : done.targets)
            spaces << t.spaceName;
        // tr() fills in %n from the item count and picks the plural form; %1 is left for the
        // joined space names.
        finish(
            DataTransferTexts::tr("Imported %n item(s) into %1", nullptr, static_cast<int>(done.itemCount()))
                .arg(spaces.join(QStringLiteral(", "))),
            false);
    } catch (...) {
        if (self)
            finish(DataTransferTexts::tr("Import failed, nothing was changed: %1")
                       .arg(state::errorText(std::current_exception())),
                   true);
    }
}

void DataTransferViewModel::backUpTo(const QString& target)
{
    if (m_busy || target.isEmpty())
        return;
    [[maybe_unused]] Task<void> task = backUpTask(pathFromField(target));
}

Task<void> DataTransferViewModel::backUpTask(QString target)
{
    const QPointer<DataTransferViewModel> self(this);
    const QPointer<state::Container> c(container());
    if (!c)
        co_return;
    setBusy(true, -1);
    BackupRepository backups(*c->read(dbProvider));
    try {
        // The message shows the path that backUp() returns, not the one that was asked for.
        const QString path = co_await awaitOn(backups.backUp(target), this);
        if (self)
            finish(DataTransferTexts::tr("Backed up to %1 (checked: intact)").arg(path), false);
    } catch (...) {
        if (self)
            finish(DataTransferTexts::tr("Backup failed: %1").arg(state::errorText(std::current_exception())), true);
    }
}

void DataTransferViewModel::restoreFrom(const QString& backup)
{
    if (m_busy || backup.isEmpty())
        return;
    [[maybe_unused]] Task<void> task = restoreTask(pathFromField(backup));
}

Task<void> DataTransferViewModel::restoreTask(QString backup)
{
    const QPointer<DataTransferViewModel> self(this);
    const QPointer<state::Container> c(container());
    if (!c)
        co_return;
    setBusy(true, -1);
    const auto db = c->read(dbProvider);
    const QFileInfo current(db->filePath());
    // The current data is to be kept beside the database file, under the suggested backup name
    // with "backup" changed to "before-restore", which tells it apart from an ordinary backup.
    const QString keep =
        current.dir().filePath(BackupRepository::suggestedName(QDateTime::currentDateTime())
                                   .replace(QStringLiteral("backup"), QStringLiteral("before-restore")));
    BackupRepository backups(*db);
    try {
        co_await awaitOn(backups.restore(backup, keep), this);
        if (!self)
            co_return;
        // A restore replaces contexts and trackers as well, so every provider in the refresh list
        // is invalidated.
        refreshAll(true);
        finish(DataTransferTexts::tr("Restored %1. The data from before is kept in %2").arg(backup, keep),
               false);
    } catch (...) {
        if (self)
            finish(DataTransferTexts::tr("Restore failed, nothing was changed: %1")
                       .arg(state::errorText(std::current_exception())),
                   true);
    }
}
