/*
 * Turns exceptions from failed writes into short messages and passes them to a toast. A failure is
 * worded by `reason`, then goes through `show`, which drops the one it showed last, and the
 * `failed` signal carries the text to the toast model. That model keeps its own message and shown
 * flag, so dismissing the toast leaves the failure record as it is.
 */
#include "ui/shell/write_failures.h"

#include "foundation/errors.h"
#include "foundation/log_categories.h"
#include "foundation/sqlite.h"
#include "foundation/translated_texts.h"
#include "ui/controls/item_accessibility.h"
#include "ui/shell/app_services.h"

#include <QAccessible>
#include <QDebug>
#include <sqlite3.h>

namespace {

QString sqliteReason(const sql::SqliteError& error)
{
    // The low byte of an SQLite result is the primary code, with the detail above it, so extended
    // codes fall into the same cases: SQLITE_IOERR_WRITE is 778, and 778 & 0xff gives 10,
    // SQLITE_IOERR.
    switch (error.code() & 0xff) {
    case SQLITE_FULL:
        return ShellTexts::tr("disk is full");
    case SQLITE_READONLY:
        return ShellTexts::tr("the file is read-only");
    case SQLITE_CONSTRAINT:
        return ShellTexts::tr("it conflicts with what is stored");
    case SQLITE_IOERR:
        return ShellTexts::tr("the disk could not be written");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ShellTexts::tr("the file is in use");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ShellTexts::tr("the file is damaged");
    case SQLITE_CANTOPEN:
        return ShellTexts::tr("the file cannot be opened");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ShellTexts::tr("permission denied");
    case SQLITE_NOMEM:
        return ShellTexts::tr("out of memory");
    default:
        return error.message();
    }
}

} // namespace

QString WriteFailures::reason(const std::exception_ptr& error)
{
    // Rethrowing gives access to the exception's type. The first matching handler wins, so the
    // specific types stand before std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const sql::SqliteError& e) {
        return sqliteReason(e);
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return ShellTexts::tr("an unknown error");
    }
}

QString WriteFailures::saveMessage(const std::exception_ptr& error)
{
    return ShellTexts::tr("Couldn't save: %1").arg(reason(error));
}

QString WriteFailures::openMessage(const std::exception_ptr& error)
{
    return ShellTexts::tr("Couldn't open the data file: %1").arg(reason(error));
}

void WriteFailures::writeFailed(const std::exception_ptr& error)
{
    show(error, saveMessage(error));
}

void WriteFailures::openFailed(const std::exception_ptr& error)
{
    qCWarning(lcUi).noquote() << openMessage(error);
    show(error, openMessage(error));
}

void WriteFailures::show(const std::exception_ptr& error, const QString& message)
{
    // Pointers are equal when they refer to the same exception object, so a second failure with
    // the same text still counts as new.
    if (!error || error == m_last)
        return;
    // Holding the pointer keeps the exception alive, so a later one cannot take its address and
    // pass for it.
    m_last = error;
    m_lastMessage = message;
    ++m_count;
    Q_EMIT failed(message);
}

WriteFailureToastModel::WriteFailureToastModel(QObject* parent) : QObject(parent) {}

void WriteFailureToastModel::componentComplete()
{
    // Failures set directly beforehand take precedence over those of the services.
    if (m_failures)
        return;
    if (AppServices* services = AppServices::of(this))
        setFailures(&services->writeFailures());
}

void WriteFailureToastModel::setFailures(WriteFailures* failures)
{
    if (m_failures == failures)
        return;
    if (m_failures)
        disconnect(m_failures, nullptr, this, nullptr);
    m_failures = failures;
    if (m_failures)
        connect(m_failures, &WriteFailures::failed, this, &WriteFailureToastModel::onFailed);
}

void WriteFailureToastModel::onFailed(const QString& message)
{
    m_message = message;
    ++m_serial;
    Q_EMIT messageChanged();
    // While the toast is up, a newer failure replaces the text and raises the serial, and `shown`
    // stays as it is.
    if (!m_shown) {
        m_shown = true;
        Q_EMIT shownChanged();
    }
}

void WriteFailureToastModel::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT shownChanged();
}

void WriteFailureToastModel::announce(QObject* item) const
{
    announceAlert(item);
}
