import QtQuick
import QtQuick.Controls.Material

// The keyboard focus ring, in the style's accent colour, around a control that has the focus from
// the keyboard. Put it inside the control's background (or the control itself) and give it the
// control: `FocusRing { control: button; radius: height / 2 }`.
//
// The rule every screen follows, built into the shared controls (IconButton, TextButton, ListRow,
// SwitchRow, CheckRow, ModalSheet, the dialogs):
// - Tab reaches every control in reading order; arrow keys move inside lists and grids; Enter or
//   Space activates; Escape closes a popup, sheet or dialog, or goes back.
// - Popups, sheets and dialogs take the focus when they open and give it back when they close.
// - A control that has the focus from the keyboard shows this ring.
// - Every control declares its accessible role, a name that says what it acts on ("Menu for space
//   Work", not "Menu") and its state (checked, expanded); a disabled control is not enabled
//   (ItemAccessibility reports that), every page and popup has a name.
Rectangle {
    id: ring

    required property Item control
    // The gap between the control's edge and the ring; negative draws it outside.
    property real inset: 2

    anchors.fill: parent
    anchors.margins: inset
    color: "transparent"
    border.width: 2
    border.color: Material.accentColor
    visible: control.visualFocus !== undefined ? control.visualFocus : control.activeFocus
    z: 10
}
