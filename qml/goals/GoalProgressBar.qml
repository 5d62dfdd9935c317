import QtQuick
import QtQuick.Controls
import Orvanti

// A goal's bar against its target: filled up to current / target in the primary colour (green when
// complete); past the target, split into the target's share and the overshoot in light green.
// Hovering shows "{current} / {target} {unit}".
Item {
    id: bar

    property real current: 0
    property real target: 0
    property bool complete: false
    property string toolTip

    readonly property color mainColor: complete ? "#4CAF50" : AppTheme.primary
    readonly property bool overshoots: isFinite(current) && isFinite(target) && current > target
    readonly property real fraction: overshoots ? Math.max(0, Math.min(1, target / current))
                                                : (isFinite(current) && isFinite(target) && target > 0
                                                   ? Math.max(0, Math.min(1, current / target)) : 0)

    implicitHeight: 4
    implicitWidth: 120

    Rectangle {
        objectName: "barTrack"
        anchors.fill: parent
        radius: 2
        visible: !bar.overshoots
        color: Qt.rgba(bar.mainColor.r, bar.mainColor.g, bar.mainColor.b, 0.24)
    }
    Rectangle {
        objectName: "barFill"
        width: parent.width * bar.fraction
        height: parent.height
        radius: 2
        color: bar.mainColor
    }
    Rectangle {
        objectName: "barOvershoot"
        visible: bar.overshoots
        x: parent.width * bar.fraction
        width: parent.width - x
        height: parent.height
        radius: 2
        color: bar.complete ? "#4CAF50" : "#66BB6A"
    }

    HoverHandler {
        id: hover
    }
    ToolTip.text: toolTip
    ToolTip.visible: hover.hovered && toolTip !== ""
    ToolTip.delay: 300
}
