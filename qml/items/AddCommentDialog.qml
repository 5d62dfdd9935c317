import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// "Add comment": a field (focused, up to four lines) with "Cancel" and "Save". "Save" (or Enter)
// closes the dialog and stores the text, trimmed, as a comment on `itemId` unless it is blank;
// "Cancel", Escape and a press outside close it with nothing.
Dialog {
    id: dialog

    property string itemId
    property alias text: field.text

    // Opens with an empty field.
    function ask() {
        field.clear();
        open();
    }
    function save() {
        const text = field.text;
        close();
        actions.add(text);
    }

    objectName: "addCommentDialog"
    title: qsTr("Add comment")
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(360, parent ? parent.width - 32 : 360) + leftPadding + rightPadding
    onOpened: field.focusText()
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }
    CommentActions {
        id: actions
        itemId: dialog.itemId
    }

    CommentField {
        id: field
        objectName: "addCommentField"
        width: dialog.availableWidth
        placeholderText: qsTr("Comment")
        accessibleName: qsTr("Comment")
        onSubmitted: dialog.save()
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "cancelCommentButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledTextButton {
            objectName: "saveCommentButton"
            text: qsTr("Save")
            // It stores the text itself; a button-box role would only close the dialog.
            onClicked: dialog.save()
        }
    }
}
