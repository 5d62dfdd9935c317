import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// A flat text button (dialog and form actions), with a state tint instead of the style's ripple (see
// StateLayer) and the focus ring (see FocusRing for the keyboard and accessibility rule).
Button {
    id: button

    flat: true
    focusPolicy: Qt.StrongFocus
    font.capitalization: Font.MixedCase
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: 2
        color: "transparent"

        StateLayer {
            control: button
            radius: 2
        }
        FocusRing {
            control: button
            inset: 0
            radius: 4
        }
    }
}
