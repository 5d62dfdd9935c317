#pragma once

#include "domain/sync/sync_engine.h"
#include "foundation/task.h"
#include "ui/controls/view_model.h"

#include <QString>
#include <QVariantList>

class SyncController;

// The Sync page: connects to a CalDAV server (discovery, the password into the secret store), lists the
// calendars that hold tasks and links each space to one of them, to a new one named after it, or to none.
class SyncSettingsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SyncController* sync READ sync NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY stateChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl NOTIFY stateChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // The calendars for tasks the server offered: {"name", "url"} each.
    Q_PROPERTY(QVariantList calendars READ calendars NOTIFY stateChanged)
    // Every space: {"code", "name", "color", "linked", "choices" (names), "current" (index)}; the choices
    // are "stays on this machine", "new calendar" and then each calendar.
    Q_PROPERTY(QVariantList spaces READ spaces NOTIFY stateChanged)
public:
    explicit SyncSettingsViewModel(QObject* parent = nullptr);

    [[nodiscard]] SyncController* sync() const;
    [[nodiscard]] bool connected() const { return m_account.has_value(); }
    [[nodiscard]] QString serverUrl() const { return m_account ? m_account->serverUrl : QString(); }
    [[nodiscard]] QString userName() const { return m_account ? m_account->userName : QString(); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] QVariantList calendars() const;
    [[nodiscard]] QVariantList spaces() const { return m_spaceRows; }

    // True for plain http to another machine, which needs the user's explicit consent.
    Q_INVOKABLE bool needsPlainHttpConsent(const QString& url) const;
    Q_INVOKABLE void connectTo(const QString& url, const QString& userName, const QString& password,
                               bool allowPlainHttp);
    // Asks the server again for its calendars.
    Q_INVOKABLE void discover();
    // Links the space to the choice at `index` of its row (see `spaces`).
    Q_INVOKABLE void chooseLink(const QString& spaceCode, int index);
    Q_INVOKABLE void syncNow();

    void componentComplete() override;

Q_SIGNALS:
    void stateChanged();

protected:
    void build(BuildRef& ref) override;

private:
    Task<void> loadTask();
    Task<void> connectTask(QString url, QString userName, QString password, bool allowPlainHttp);
    Task<void> discoverTask();
    Task<void> linkTask(QString spaceCode, int index);
    void finish(const QString& message, bool failed);
    void updateRows();

    std::optional<SyncAccount> m_account;
    QList<RemoteCalendar> m_calendars;
    QList<SyncSpaceHead> m_spaces;
    QList<SyncLink> m_links;
    QVariantList m_spaceRows;
    bool m_busy = false;
    QString m_message;
    bool m_failed = false;
    bool m_discoveredOnce = false;
};
