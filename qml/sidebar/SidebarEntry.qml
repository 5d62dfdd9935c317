import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A compact sidebar row with an icon and a label, tinted while highlighted.
ListRow {
    id: entry

    property string iconName
    property real iconSize: 18

    implicitHeight: 40
    leftPadding: 16
    rightPadding: 12

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: height / 2
        color: entry.highlighted ? AppTheme.secondaryContainer : entry.hovered ? AppTheme.hoverLayer : "transparent"

        FocusRing {
            control: entry
            radius: height / 2
        }
    }

    contentItem: RowLayout {
        spacing: 12
        opacity: entry.enabled ? 1 : 0.38

        MaterialIcon {
            name: entry.iconName
            size: entry.iconSize
            color: entry.highlighted ? AppTheme.onSecondaryContainer : AppTheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            text: entry.text
            elide: Text.ElideRight
            font.pixelSize: 14
            font.weight: entry.highlighted ? Font.DemiBold : Font.Medium
            color: entry.highlighted ? AppTheme.onSecondaryContainer : AppTheme.onSurface
        }
    }
}
