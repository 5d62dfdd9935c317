#pragma once

#include "state/build_ref.h"
#include "state/container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Base of the QML-facing view models. `build(ref)` watches providers and sets the properties; it
// runs again, at most once per event-loop turn, whenever a watched provider changes, and every
// build ends with one `changed()` signal. A view model created in QML finds the container through
// the engine's AppServices when the component is complete; C++ code and tests call setContainer.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
public:
    explicit ViewModel(QObject* parent = nullptr);
    ~ViewModel() override;

    // Attaches the container and schedules the first build.
    void setContainer(state::Container* container);
    [[nodiscard]] state::Container* container() const { return m_container; }

    // Builds now instead of on the next turn.
    void rebuildNow();
    // Asks for a build on the next event-loop turn (several requests make one build).
    void scheduleBuild();
    [[nodiscard]] int buildCount() const { return m_buildCount; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

protected:
    virtual void build(BuildRef& ref) = 0;

private:
    QPointer<state::Container> m_container;
    state::Watcher m_watcher;
    bool m_scheduled = false;
    int m_buildCount = 0;
};
