import QtQuick
import QtQuick.Controls.Material

// The tint of a control while it is hovered, focused from the keyboard or pressed, laid over its
// background: the style's ripple colour without the ripple. The style's ripple draws its circles at the
// window's top left corner, unclipped, on the software renderer; Qt's own round button already uses
// plain tints like these.
Item {
    id: layer

    // The button, delegate or combo box whose state is shown.
    required property Item control
    property real radius: 0
    // Whether hovering and keyboard focus tint too; menu entries show those through their highlight.
    property bool tintsWhenHovered: true

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: layer.radius
        color: layer.control.Material.rippleColor
        visible: layer.tintsWhenHovered && layer.control.enabled && (layer.control.hovered || layer.control.visualFocus)
    }
    Rectangle {
        anchors.fill: parent
        radius: layer.radius
        color: layer.control.Material.rippleColor
        visible: layer.control.down
    }
}
