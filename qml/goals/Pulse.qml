import QtQuick

// Swings its child's opacity between 0.55 and 1 (900 ms each way, eased in and out) while `active`;
// inactive, the child is drawn unchanged and fully opaque.
Item {
    id: pulse

    property bool active: false
    default property alias content: holder.data
    readonly property real shownOpacity: holder.opacity
    readonly property bool swinging: swing.running

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "pulseHolder"
        anchors.fill: parent
    }

    SequentialAnimation {
        id: swing
        running: pulse.active
        loops: Animation.Infinite
        NumberAnimation {
            target: holder
            property: "opacity"
            from: 0.55
            to: 1.0
            duration: 900
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: holder
            property: "opacity"
            from: 1.0
            to: 0.55
            duration: 900
            easing.type: Easing.InOutQuad
        }
        // Stopped, it starts from the beginning next time and leaves the child opaque.
        onStopped: holder.opacity = 1.0
    }
    onActiveChanged: {
        if (!active) {
            swing.stop();
            holder.opacity = 1.0;
        }
    }
}
