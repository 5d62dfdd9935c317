import QtQuick
import QtQuick.Controls
import Orvanti

// A space's badge: its icon, and on a tap also its name on a tinted background.
// `iconName` is the space's palette icon ("category" when it has none); `spaceColor` its colour.
// The tap is the badge's own (a card under it does not open); Tab stops on it and Enter or Space
// toggles it, and it tells the accessibility tree whether it is expanded.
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

    activeFocusOnTab: true
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Keys.onSpacePressed: toggle()
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Space %1").arg(spaceName)
    Accessible.onPressAction: toggle()

    function toggle() {
        expanded = !expanded;
    }

    FocusRing {
        control: badge
        inset: 0
        radius: 6
    }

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
            color: AppTheme.legibleForeground(badge.spaceColor, AppTheme.dark)
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "spaceIconName"
            visible: badge.expanded
            text: badge.spaceName
            font.pixelSize: 13
            font.weight: Font.Medium
            color: AppTheme.legibleForeground(badge.spaceColor, AppTheme.dark)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // Takes the press, so a tap on the badge never opens the card's item.
    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: badge.toggle()
    }
}
