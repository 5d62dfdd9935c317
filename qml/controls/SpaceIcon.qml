import QtQuick
import QtQuick.Controls
import Orvanti

// A space's badge: its icon, and on a tap also its name on a tinted background.
// `iconName` is the space's palette icon ("category" when it has none); `spaceColor` its colour.
Item {
    id: badge

    property string iconName: "category"
    property string spaceName
    property color spaceColor: AppTheme.primary
    property bool expanded: false

    implicitWidth: row.implicitWidth + (expanded ? 12 : 2)
    implicitHeight: 24
    width: implicitWidth
    height: implicitHeight
    clip: true

    Behavior on implicitWidth {
        NumberAnimation {
            duration: 200
            easing.type: Easing.InOutQuad
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: spaceName

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(badge.spaceColor.r, badge.spaceColor.g, badge.spaceColor.b, 0.12)
        visible: badge.expanded
    }

    Row {
        id: row
        x: badge.expanded ? 6 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        MaterialIcon {
            name: badge.iconName
            size: 16
            color: badge.spaceColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "spaceIconName"
            visible: badge.expanded
            text: badge.spaceName
            font.pixelSize: 13
            font.weight: Font.Medium
            color: badge.spaceColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    TapHandler {
        onTapped: badge.expanded = !badge.expanded
    }
}
