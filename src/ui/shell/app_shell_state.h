#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The arithmetic of the window frame, in logical pixels.
namespace shell_layout {

inline constexpr double kWideThreshold = 600;
inline constexpr double kDefaultSidebarWidth = 220;
inline constexpr double kMinSidebarWidth = 180;
inline constexpr double kMaxSidebarWidth = 480;
// The content area keeps at least this much of the window.
inline constexpr double kContentReserve = 320;
inline constexpr double kResizeHandleWidth = 8;

// A window at least 600 wide shows the sidebar beside the content; a narrower one puts it in a drawer.
[[nodiscard]] bool isWide(double windowWidth);
// The widest the sidebar may be: the window width minus 320, kept within [180, 480].
[[nodiscard]] double maxSidebarWidth(double windowWidth);
// The width the sidebar is drawn at; the stored width itself stays as it is.
[[nodiscard]] double shownSidebarWidth(double sidebarWidth, double windowWidth);
// The sidebar width after a drag update of `dx`, from the width and bound shown when it arrived.
[[nodiscard]] double draggedSidebarWidth(double shownWidth, double maxWidth, double dx);

} // namespace shell_layout

// The state of the window frame: the sidebar width (kept across runs in the "sidebarWidth"
// preference), the layout the window width calls for, and the narrow layout's title.
class AppShellState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(double sidebarWidth READ sidebarWidth NOTIFY sidebarWidthChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY wideChanged)
    Q_PROPERTY(double maxSidebarWidth READ maxSidebarWidth NOTIFY maxSidebarWidthChanged)
    Q_PROPERTY(double shownSidebarWidth READ shownSidebarWidth NOTIFY shownSidebarWidthChanged)
    Q_PROPERTY(double resizeHandleWidth READ resizeHandleWidth CONSTANT)

public:
    explicit AppShellState(QObject* parent = nullptr);

    [[nodiscard]] double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    [[nodiscard]] double sidebarWidth() const { return m_sidebarWidth; }
    [[nodiscard]] bool wide() const { return shell_layout::isWide(m_windowWidth); }
    [[nodiscard]] double maxSidebarWidth() const { return shell_layout::maxSidebarWidth(m_windowWidth); }
    [[nodiscard]] double shownSidebarWidth() const
    {
        return shell_layout::shownSidebarWidth(m_sidebarWidth, m_windowWidth);
    }
    [[nodiscard]] static double resizeHandleWidth() { return shell_layout::kResizeHandleWidth; }

    // The resize handle moved by `dx` (positive to the right).
    Q_INVOKABLE void dragBy(double dx);
    // The drag of the resize handle ended: the width is written to the preferences.
    Q_INVOKABLE void endDrag();

    // Reads "sidebarWidth"; a stored value replaces the width as it is, unclamped.
    void restoreSidebarWidth();
    // Writes the current width under "sidebarWidth".
    void persistSidebarWidth();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void windowWidthChanged();
    void sidebarWidthChanged();
    void wideChanged();
    void maxSidebarWidthChanged();
    void shownSidebarWidthChanged();

private:
    // Applies a change to the inputs and emits for every derived value that moved.
    template <typename Change> void update(Change change);

    double m_windowWidth = 0;
    double m_sidebarWidth = shell_layout::kDefaultSidebarWidth;
};
