import QtQuick

// The soft shadow under a round floating button, drawn as a few translucent circles offset below
// it. Put it inside the button and turn the style's shadow off (`background.layer.enabled: false`):
// the style renders its shadow through two offscreen layers and three shader effects per button,
// which costs more on the window's first frame than all the rest of the window.
Item {
    id: shadow

    // The button's visible circle: the style insets it from the button's edges.
    anchors.fill: parent.background
    z: -2

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real spread: index

            x: -spread
            y: 1.5 + 2 * index - spread
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.07 - 0.015 * index)
        }
    }
}
