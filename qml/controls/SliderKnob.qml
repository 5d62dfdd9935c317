import QtQuick
import QtQuick.Controls.Material

// A slider's handle: the style's dot, with a plain halo while it is hovered, focused or pressed
// instead of the style's ripple (which the software renderer draws at the window's top left corner).
Item {
    id: knob

    required property Item control

    implicitWidth: 13
    implicitHeight: 13
    x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2)
    y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height))

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: knob.control.pressed ? 1.5 : 1
        color: knob.control.enabled ? knob.control.Material.accentColor : knob.control.Material.sliderDisabledColor

        Behavior on scale {
            NumberAnimation {
                duration: 250
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 22
        height: 22
        radius: width / 2
        color: knob.control.Material.highlightedRippleColor
        visible: knob.control.pressed || knob.control.visualFocus || (knob.control.enabled && knob.control.hovered)
    }
}
