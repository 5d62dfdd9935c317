import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// A check box with its label, as a list row: Tab stops on it, Enter or Space toggles it, Up and Down
// move to the previous or next control (see FocusRing for the rule).
CheckDelegate {
    id: control

    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: toggleFromKeyboard()
    Keys.onEnterPressed: toggleFromKeyboard()
    Keys.onDownPressed: event => moveFocus(event, true)
    Keys.onUpPressed: event => moveFocus(event, false)
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked

    function toggleFromKeyboard() {
        toggle();
        toggled();
    }
    function moveFocus(event, forward) {
        const next = nextItemInFocusChain(forward);
        if (next && next !== control)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        else
            event.accepted = false;
    }

    background: RowBackground {
        control: control
    }
}
