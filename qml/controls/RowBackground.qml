import QtQuick
import QtQuick.Controls.Material
import Orvanti

// The background of a list row (item, switch, check and menu delegates): the style's highlight and a
// state tint instead of the style's ripple (see StateLayer), and the focus ring (see FocusRing).
Rectangle {
    id: background

    required property Item control
    property alias tintsWhenHovered: tint.tintsWhenHovered

    implicitHeight: control.Material.delegateHeight
    color: control.highlighted ? control.Material.listHighlightColor : "transparent"

    StateLayer {
        id: tint
        control: background.control
    }
    FocusRing {
        control: background.control
        radius: 4
    }
}
