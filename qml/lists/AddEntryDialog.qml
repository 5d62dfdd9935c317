import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Asks for one entry text: "Add" or Enter gives it and closes; Shift+Enter gives it and keeps the
// dialog open with an empty field, ready for the next entry. "Cancel" and Escape close without one.
// Each text given arrives as `entryChosen`, untrimmed; the list decides what to keep.
Dialog {
    id: dialog

    property alias text: field.text

    signal entryChosen(string text)

    // Opens with an empty field.
    function ask() {
        field.clear();
        open();
    }
    function give(keepOpen) {
        const text = field.text;
        if (keepOpen) {
            field.clear();
            field.forceActiveFocus();
        } else {
            close();
        }
        entryChosen(text);
    }

    objectName: "addEntryDialog"
    title: qsTr("Add item")
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 320 + leftPadding + rightPadding
    onOpened: field.forceActiveFocus(Qt.PopupFocusReason)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    TextField {
        id: field
        objectName: "entryField"
        width: 320
        placeholderText: qsTr("e.g. Bread")
        Accessible.name: qsTr("Item")
        Accessible.description: qsTr("Enter adds it, Shift+Enter adds it and stays for the next one")
        Keys.onReturnPressed: event => dialog.give(event.modifiers & Qt.ShiftModifier)
        Keys.onEnterPressed: event => dialog.give(event.modifiers & Qt.ShiftModifier)
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "cancelEntryButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "confirmAddEntryButton"
            text: qsTr("Add")
            Material.foreground: AppTheme.primary
            // It hands the text over itself; a button-box role would only close the dialog.
            onClicked: dialog.give(false)
        }
    }
}
