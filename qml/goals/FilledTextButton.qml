import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// A filled text button, the main action of a goal entry dialog ("Log", "Add", "Save").
Button {
    id: button

    highlighted: true
    focusPolicy: Qt.StrongFocus
    font.capitalization: Font.MixedCase
    Material.elevation: 0
    background.layer.enabled: false
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text

    FocusRing {
        control: button
        inset: 4
        radius: 6
    }
}
