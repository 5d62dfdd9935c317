/*
 * Rebuilds a view model from a state container when something it watches reports a change.
 * Requests are gathered into one queued build, so several changes in a row cost one run. Each
 * build drops the old watches and hands the watcher to build() anew through a BuildRef.
 */
#include "ui/controls/view_model.h"

#include "foundation/log_categories.h"
#include "ui/shell/app_services.h"

#include <QDebug>
#include <QMetaObject>

ViewModel::ViewModel(QObject* parent) : QObject(parent), m_watcher([this] { scheduleBuild(); }) {}

ViewModel::~ViewModel() = default;

void ViewModel::setContainer(state::Container* container)
{
    if (m_container == container)
        return;
    m_watcher.unwatchAll();
    m_container = container;
    scheduleBuild();
}

void ViewModel::componentComplete()
{
    // A container set before completion takes precedence over the one from the application's
    // services.
    if (m_container)
        return;
    if (AppServices* services = AppServices::of(this))
        setContainer(&services->container());
    else
        qCWarning(lcUi).noquote() << metaObject()->className() << "has no state container to build from";
}

void ViewModel::scheduleBuild()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct rebuildNow() clears the flag, so a build still in the queue then does
            // nothing.
            if (m_scheduled)
                rebuildNow();
        },
        Qt::QueuedConnection);
}

void ViewModel::rebuildNow()
{
    m_scheduled = false;
    m_watcher.unwatchAll();
    if (!m_container || m_container->isDisposed())
        return;
    BuildRef ref(*m_container, m_watcher);
    ++m_buildCount;
    try {
        build(ref);
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << metaObject()->className() << "could not build:" << e.what();
    }
    // Also sent after a failed build, whose exception goes no further than the log.
    Q_EMIT changed();
}
