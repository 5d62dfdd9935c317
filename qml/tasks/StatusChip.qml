import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// One chip of a task: icon and label in the primary colour on the chip's colour at 15 % opacity.
Rectangle {
    id: chip

    property string label
    property color chipColor
    property string iconName

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Qt.rgba(chipColor.r, chipColor.g, chipColor.b, 0.15)
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 3
        MaterialIcon {
            name: chip.iconName
            size: 11
            color: AppTheme.primary
        }
        Label {
            text: chip.label
            font.pixelSize: 11
            font.weight: Font.Medium
            color: AppTheme.primary
        }
    }
}
