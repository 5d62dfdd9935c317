import QtQuick

// Tells a chart's plot where the mouse hovers, so it can name the bucket under the pointer. It takes
// no buttons: clicks and drags reach what lies under it.
MouseArea {
    id: hover

    property Item plot

    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    function tell() {
        if (plot)
            plot.hoverX = containsMouse ? mouseX - plot.x : -1;
    }
    onMouseXChanged: tell()
    onContainsMouseChanged: tell()
}
