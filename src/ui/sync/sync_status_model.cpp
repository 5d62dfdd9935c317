/*
 * Looks up the run's SyncController once the QML component is complete and announces it; until
 * then, or without AppServices, sync is null.
 */
#include "ui/sync/sync_status_model.h"

#include "ui/shell/app_services.h"
#include "ui/sync/sync_controller.h"

SyncStatusModel::SyncStatusModel(QObject* parent) : QObject(parent) {}

void SyncStatusModel::componentComplete()
{
    if (AppServices* services = AppServices::of(this)) {
        m_sync = &services->sync();
        Q_EMIT syncChanged();
    }
}
