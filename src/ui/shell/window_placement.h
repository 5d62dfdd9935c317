#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QRect>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace window_placement {

// How much of the window's top edge (where the title bar is grabbed) one screen must show for a
// stored place to be used.
inline constexpr int kGrabWidth = 100;
inline constexpr int kGrabHeight = 30;

// The place and size to open the window at, from the stored one and the screens' available areas:
// none when nothing usable is stored or the stored place is off every screen (a screen was
// unplugged); the size is kept within `minimum` and the screen that shows the window.
[[nodiscard]] std::optional<QRect> restoredGeometry(const std::optional<QRect>& stored,
                                                    const QList<QRect>& screens, QSize minimum);

} // namespace window_placement

// Brings the window back at the size and place it was closed at (the "windowGeometry" preference,
// read when the window is created and written when it closes).
class WindowPlacement : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit WindowPlacement(QObject* parent = nullptr);

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

    void restore();
    void persist();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void windowChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
};
