import QtQuick
import Orvanti

// Slides the sidebar in from the left over the narrow layout. It lives inside the shell's page
// rather than in the window's popup layer, so screens pushed on the root stack cover it and it is
// still open when the user comes back. While it is open, Tab goes round inside it and Escape closes it.
TabFence {
    id: drawer

    default property alias content: panel.data
    property bool opened: false
    readonly property real panelWidth: Math.min(304, width - 56)

    function open() {
        opened = true;
    }
    function close() {
        opened = false;
    }

    visible: opened || panel.x > -panel.width
    focus: opened
    Keys.onEscapePressed: close()

    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        color: AppTheme.scrim
        opacity: drawer.opened ? 0.32 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: drawer.opened
            onClicked: drawer.close()
        }
    }

    Item {
        id: panel
        objectName: "drawerPanel"
        width: drawer.panelWidth
        height: drawer.height
        x: drawer.opened ? 0 : -width - 1

        // Presses on the panel's empty parts stay on the panel instead of closing the drawer.
        MouseArea {
            anchors.fill: parent
        }
        Behavior on x {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }
}
