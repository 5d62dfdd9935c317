import QtQuick
import QtQuick.Controls.Material

// The background of a dialog, menu or popup: the style's surface colour for raised surfaces with a
// shadow that both the OpenGL and the software renderer draw (the style's own background loses its
// fill on the software renderer, where its shadow effect cannot be drawn).
Rectangle {
    property alias elevation: shadow.elevation

    radius: 2
    color: Material.dialogColor

    Elevation {
        id: shadow
        radius: parent.radius
    }
}
