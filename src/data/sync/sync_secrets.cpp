/*
 * Keeps passwords in the desktop's secret store or reads one from a shell command. read(), write()
 * and remove() each start a self-deleting keychain job and return a future that the job's finished
 * signal settles, so they need a running event loop. fromCommand() blocks its caller instead.
 */
#include "data/sync/sync_secrets.h"

#include "foundation/errors.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPromise>
#include <QUrl>
#include <memory>
#include <qt6keychain/keychain.h>

namespace sync_secrets {

namespace {

const QString kService = QStringLiteral("Orvanti sync");

// The texts of this file, in the translators' "SyncSecrets" context.
struct SyncSecretsTexts {
    Q_DECLARE_TR_FUNCTIONS(SyncSecrets)
};

StateError noStore(const QString& why)
{
    return StateError(SyncSecretsTexts::tr("No secret store is available to keep the password (%1)").arg(why));
}

} // namespace

// Scheme, port and path are dropped: user u on host h gives u@h. Changing this form would leave
// stored passwords under keys that are no longer asked for.
QString keyOf(const QString& serverUrl, const QString& userName)
{
    return userName + QLatin1Char('@') + QUrl(serverUrl).host();
}

QFuture<std::optional<QString>> read(const QString& key)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(key);
    // A missing entry is a normal answer, an empty optional; other errors become the StateError
    // from noStore(), thrown when the result is taken. The connection holds the shared promise
    // until the job is gone.
    QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* done) {
        auto* reading = static_cast<QKeychain::ReadPasswordJob*>(done);
        if (done->error() == QKeychain::NoError)
            promise->addResult(std::optional<QString>(reading->textData()));
        else if (done->error() == QKeychain::EntryNotFound)
            promise->addResult(std::optional<QString>());
        else
            promise->setException(std::make_exception_ptr(noStore(done->errorString())));
        promise->finish();
    });
    job->start();
    return promise->future();
}

QFuture<void> write(const QString& key, const QString& password)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* done) {
        if (done->error() != QKeychain::NoError)
            promise->setException(std::make_exception_ptr(noStore(done->errorString())));
        promise->finish();
    });
    job->start();
    return promise->future();
}

QFuture<void> remove(const QString& key)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(key);
    // The future finishes however the job ends, so it tells that the attempt is over, not that an
    // entry was removed.
    QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job*) { promise->finish(); });
    job->start();
    return promise->future();
}

QString fromCommand(const QString& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    // Waits for up to 60 seconds; a shell that cannot be started also ends here.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        throw StateError(SyncSecretsTexts::tr("The password command did not finish"));
    }
    if (process.exitCode() != 0)
        throw StateError(SyncSecretsTexts::tr("The password command failed with exit code %1").arg(process.exitCode()));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Just the first line counts: "abc\r\nnote" gives "abc". Spaces stay, and an empty first line
    // fails below even if more lines follow.
    const QString password = output.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    if (password.isEmpty())
        throw StateError(SyncSecretsTexts::tr("The password command printed nothing"));
    return password;
}

} // namespace sync_secrets
