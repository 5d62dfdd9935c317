import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Asks for a file or folder path: a field filled with a proposal (selected, so typing replaces it), a
// line saying what goes there, "Cancel" and the action. Enter in the field acts, Escape cancels, and
// the focus goes back where it was. Drawn from our own controls, so it shows the same on every renderer.
Dialog {
    id: dialog

    // The proposal shown when the dialog opens.
    property string path
    property string hint
    property string acceptText: qsTr("OK")

    signal chosen(string path)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(560, parent ? parent.width - 48 : 560)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }
    onOpened: {
        field.text = path;
        field.selectAll();
        field.forceActiveFocus(Qt.PopupFocusReason);
    }
    onAccepted: chosen(field.text.trim())

    FocusReturn {
        popup: dialog
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: dialog.hint
            visible: text.length > 0
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: AppTheme.onSurfaceVariant
        }
        TextField {
            id: field
            objectName: "pathField"
            Layout.fillWidth: true
            selectByMouse: true
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Accessible.name: qsTr("%1: path").arg(dialog.title)
            Accessible.description: dialog.hint
            onAccepted: if (acceptButton.enabled) dialog.accept()
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "pathCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            id: acceptButton
            objectName: "pathAcceptButton"
            text: dialog.acceptText
            enabled: field.text.trim().length > 0
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
