import QtQuick
import Orvanti

// The vertical strip between sidebar and content. Horizontal drags anywhere on it report each
// update's movement (positive to the right); the cursor is the resize cursor over the whole strip.
Item {
    id: handle

    signal dragged(real dx)
    signal dragEnded

    implicitWidth: 8

    Rectangle {
        objectName: "divider"
        width: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: AppTheme.outlineVariant
    }

    MouseArea {
        id: area
        objectName: "dragArea"
        // Scene coordinates: the strip itself moves while the sidebar follows the pointer.
        property real lastSceneX: 0

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.SizeHorCursor
        preventStealing: true
        onPressed: mouse => lastSceneX = mapToItem(null, mouse.x, 0).x
        onPositionChanged: mouse => {
            if (!pressed)
                return;
            const x = mapToItem(null, mouse.x, 0).x;
            handle.dragged(x - lastSceneX);
            lastSceneX = x;
        }
        onReleased: handle.dragEnded()
        onCanceled: handle.dragEnded()
    }
}
