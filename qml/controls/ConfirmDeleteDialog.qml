import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// Asks before something is deleted: a title, a text, "Cancel" and "Delete". `accepted` means delete.
// It takes the focus on "Cancel", Escape cancels, and the focus goes back where it was.
Dialog {
    id: dialog

    property string text
    // Whether "Delete" is drawn in the error colour.
    property bool destructive: false
    // The confirming button's text.
    property string confirmText: qsTr("Delete")

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: cancelButton.forceActiveFocus(Qt.PopupFocusReason)
    // Fixed widths: left to their implicit sizes, the dialog, its text and its button box size
    // each other in a loop.
    width: 320 + leftPadding + rightPadding
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    Label {
        objectName: "confirmDeleteText"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: dialog.title
        Accessible.description: text
        width: 320
        text: dialog.text
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: AppTheme.onSurfaceVariant
    }

    footer: DialogButtonBox {
        TextButton {
            id: cancelButton
            objectName: "cancelDeleteButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "confirmDeleteButton"
            text: dialog.confirmText
            Material.foreground: dialog.destructive ? AppTheme.error : AppTheme.primary
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
