#pragma once

#include "state/write_failure_sink.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

// The run's write failures as short messages ("Couldn't save: disk is full"). Every write the user
// starts reports here when it fails (through writeThenRefresh or the view models' write paths), so a
// failure never looks like success; the window's toast shows the latest message.
class WriteFailures : public QObject, public state::WriteFailureSink {
    Q_OBJECT
public:
    using QObject::QObject;

    void writeFailed(const std::exception_ptr& error) override;
    void openFailed(const std::exception_ptr& error) override;

    // The short human reason of a failure: "disk is full", "the file is read-only", ...
    [[nodiscard]] static QString reason(const std::exception_ptr& error);
    [[nodiscard]] static QString saveMessage(const std::exception_ptr& error);
    [[nodiscard]] static QString openMessage(const std::exception_ptr& error);

    [[nodiscard]] const QString& lastMessage() const { return m_lastMessage; }
    [[nodiscard]] int count() const { return m_count; }

Q_SIGNALS:
    void failed(const QString& message);

private:
    void show(const std::exception_ptr& error, const QString& message);

    // One failure may pass several reporting steps on its way up (writeThenRefresh, then the screen's
    // own write path); it is shown once.
    std::exception_ptr m_last;
    QString m_lastMessage;
    int m_count = 0;
};

// What the window's toast shows: the latest write failure of the run, until it is dismissed or times
// out (the toast's own timer). Found through the engine's AppServices.
class WriteFailureToastModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // Counts the failures shown, so a repeated message still restarts the toast's timer.
    Q_PROPERTY(int serial READ serial NOTIFY messageChanged)
public:
    explicit WriteFailureToastModel(QObject* parent = nullptr);

    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] int serial() const { return m_serial; }

    Q_INVOKABLE void dismiss();
    // Tells screen readers about `item` (the toast) as an alert.
    Q_INVOKABLE void announce(QObject* item) const;

    void classBegin() override {}
    void componentComplete() override;
    // Listens to `failures` directly (C++ callers and tests).
    void setFailures(WriteFailures* failures);

Q_SIGNALS:
    void messageChanged();
    void shownChanged();

private:
    void onFailed(const QString& message);

    QPointer<WriteFailures> m_failures;
    QString m_message;
    bool m_shown = false;
    int m_serial = 0;
};
