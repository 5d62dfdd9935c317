import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// "Edit comment": the comment's text in a field (focused, up to four lines) with "Cancel", "Delete"
// (red) and "Save". "Delete" deletes the comment at once, asking nothing further. "Save" (or Enter)
// stores the trimmed text and closes; on a blank text nothing happens and the dialog stays open.
// "Cancel", Escape and a press outside close it without change.
Dialog {
    id: dialog

    property string itemId
    property string commentId

    function ask(commentId, body) {
        dialog.commentId = commentId;
        field.text = body;
        open();
    }
    function save() {
        if (actions.save(commentId, field.text))
            close();
    }
    function remove() {
        actions.remove(commentId);
        close();
    }

    objectName: "editCommentDialog"
    title: qsTr("Edit comment")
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
        objectName: "editCommentField"
        width: dialog.availableWidth
        placeholderText: qsTr("Comment")
        accessibleName: qsTr("Comment")
        onSubmitted: dialog.save()
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "cancelEditCommentButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "deleteCommentButton"
            text: qsTr("Delete")
            Material.foreground: AppTheme.error
            onClicked: dialog.remove()
        }
        FilledTextButton {
            objectName: "saveEditedCommentButton"
            text: qsTr("Save")
            onClicked: dialog.save()
        }
    }
}
