import QtQuick

// The shadow of a raised surface (a dialog, a menu, a popup, a switch handle), drawn as a few
// translucent rounded rectangles growing out from under it and sliding down with its elevation.
// Put it inside the surface's background (it fills its parent and stacks below it) and leave the
// style's shadow off: the style draws its shadow through an offscreen layer and shader effects,
// which the software renderer cannot draw at all (the surface then loses its background) and
// which cost a render pass of their own on OpenGL.
Item {
    id: shadow

    // Material elevation in dp: 1 for a switch handle, 8 for menus, 24 for dialogs.
    property int elevation: 8
    // The surface's corner radius.
    property real radius: 0

    readonly property int layers: elevation <= 2 ? 2 : elevation <= 8 ? 4 : 6
    // How far the outermost layer reaches past the surface's edges, and how far it is moved down.
    readonly property real reach: Math.max(1, elevation * 0.6)
    readonly property real drop: Math.max(1, elevation * 0.4)
    // Each layer's opacity; the layers overlap, so the shadow is darkest at the surface's edge.
    readonly property real layerOpacity: (elevation <= 2 ? 0.16 : 0.26) / layers

    anchors.fill: parent
    z: -1
    visible: elevation > 0

    Repeater {
        model: shadow.visible ? shadow.layers : 0

        Rectangle {
            required property int index
            readonly property real step: (index + 1) / shadow.layers
            readonly property real spread: shadow.reach * step

            x: -spread
            y: shadow.drop * step - spread
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: Qt.rgba(0, 0, 0, shadow.layerOpacity)
        }
    }
}
