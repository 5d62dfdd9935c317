import QtQuick
import Orvanti

// The tooltip of a hovered bucket: a box in the inverse surface colour above the point the plot
// names, the header in bold on the first line and the given lines under it, centred.
Rectangle {
    id: tip

    // The plot whose hovered bucket is shown (a chart item with the tooltip properties).
    property Item plot
    readonly property bool shown: plot !== null && plot.hoveredIndex >= 0 && plot.tooltipLines.length > 0

    objectName: "chartTooltip"
    visible: shown
    z: 10
    radius: 4
    color: AppTheme.inverseSurface
    width: Math.min(220, lines.implicitWidth + 16)
    height: lines.implicitHeight + 8
    x: plot ? Math.max(0, Math.min(plot.width - width, plot.tooltipAnchor.x - width / 2)) : 0
    y: plot ? Math.max(0, plot.tooltipAnchor.y - height - 8) : 0

    Column {
        id: lines
        anchors.centerIn: parent
        Text {
            objectName: "chartTooltipHeader"
            visible: text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: tip.plot ? tip.plot.tooltipHeader : ""
            font.pixelSize: 12
            font.weight: 700
            color: AppTheme.inverseOnSurface
        }
        Repeater {
            model: tip.plot ? tip.plot.tooltipLines : []
            Text {
                required property string modelData
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                font.pixelSize: 12
                color: AppTheme.inverseOnSurface
            }
        }
    }
}
