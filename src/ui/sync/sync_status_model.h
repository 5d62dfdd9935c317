#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class SyncController;

// Gives a view the run's sync (status, "Sync now", the password it may need), found through the
// engine's AppServices.
class SyncStatusModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(SyncController* sync READ sync NOTIFY syncChanged)
public:
    explicit SyncStatusModel(QObject* parent = nullptr);

    [[nodiscard]] SyncController* sync() const { return m_sync; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void syncChanged();

private:
    QPointer<SyncController> m_sync;
};
