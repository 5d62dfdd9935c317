import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvanti

// A switch with its label, as a list row. The style's switch handle casts its shadow through a
// shader effect, which the software renderer cannot draw (the handle then disappears); this one
// turns that off and draws the shadow with plain items, and tints the row instead of the style's
// ripple (see StateLayer). Tab stops on it, Enter or Space toggles it; it reads as a check box with
// its text as its name (see FocusRing for the rule).
SwitchDelegate {
    id: control

    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: toggleFromKeyboard()
    Keys.onEnterPressed: toggleFromKeyboard()
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked

    function toggleFromKeyboard() {
        toggle();
        toggled();
    }

    indicator: SwitchIndicator {
        id: indicator
        x: control.text ? (control.mirrored ? control.leftPadding : control.width - width - control.rightPadding) : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        Material.elevation: 0

        Elevation {
            parent: indicator.handle
            elevation: 1
            radius: width / 2
        }
    }
    background: RowBackground {
        control: control
    }
}
