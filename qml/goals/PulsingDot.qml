import QtQuick

// An 8-unit dot whose opacity swings from 0 to 1 and back (900 ms each way, eased in and out) for as
// long as it is shown: the mark of a running span.
Rectangle {
    id: dot

    objectName: "pulsingDot"
    implicitWidth: 8
    implicitHeight: 8
    radius: 4

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: dot.visible
        NumberAnimation {
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            from: 1
            to: 0
            duration: 900
            easing.type: Easing.InOutQuad
        }
    }
}
