import QtQuick
import QtQuick.Controls
import Orvanti

// A list row that acts when chosen (an entry, a space, a context, a section header), reachable from
// the keyboard (see FocusRing for the rule): Tab stops on it, Enter or Space activates it, Up and
// Down move to the previous or next control. Named by its text unless told otherwise.
ItemDelegate {
    id: row

    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()
    Keys.onDownPressed: event => moveFocus(event, true)
    Keys.onUpPressed: event => moveFocus(event, false)
    Accessible.role: Accessible.Button
    Accessible.name: text

    function moveFocus(event, forward) {
        const next = nextItemInFocusChain(forward);
        if (next && next !== row)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        else
            event.accepted = false;
    }

    background: RowBackground {
        control: row
    }
}
