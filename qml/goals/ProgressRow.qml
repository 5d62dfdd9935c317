import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// One progress row: the unit, a pulsing dot while a span runs, then the goal's bar, pulsing too.
// `status` is a GoalViewModel progress row: {unit, current, target, complete, running, toolTip}.
RowLayout {
    id: row

    property var status: ({})
    readonly property bool running: status.running === true
    readonly property alias pulse: pulseItem

    objectName: "progressRow"
    spacing: 0
    Accessible.role: Accessible.ProgressBar
    Accessible.name: status.toolTip || ""

    Label {
        objectName: "progressUnit"
        visible: (row.status.unit || "") !== ""
        text: row.status.unit || ""
        font.pixelSize: 11
        font.weight: Font.Medium
        color: AppTheme.onSurfaceVariant
        Layout.rightMargin: 8
    }
    PulsingDot {
        visible: row.running
        color: AppTheme.primary
        Layout.rightMargin: 6
    }
    Pulse {
        id: pulseItem
        objectName: "progressPulse"
        Layout.fillWidth: true
        Layout.preferredHeight: 4
        active: row.running

        GoalProgressBar {
            objectName: "goalProgressBar"
            width: pulseItem.width
            height: 4
            current: row.status.current || 0
            target: row.status.target || 0
            complete: row.status.complete === true
            toolTip: row.status.toolTip || ""
        }
    }
}
