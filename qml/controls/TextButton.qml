import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A flat text button (dialog and form actions), with a state tint instead of the style's ripple (see
// StateLayer).
Button {
    id: button

    flat: true
    font.capitalization: Font.MixedCase

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: 2
        color: "transparent"

        StateLayer {
            control: button
            radius: 2
        }
    }
}
