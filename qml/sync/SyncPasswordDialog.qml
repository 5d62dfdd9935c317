import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Asks for the sync password when this run does not know it (no secret store, or the stored one was
// refused). The password is kept in memory until Orvanti closes; nothing shows or stores it.
Dialog {
    id: dialog

    property SyncController sync: null

    objectName: "syncPasswordDialog"
    title: qsTr("Sync password")
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(440, parent ? parent.width - 48 : 440)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }
    onOpened: {
        field.text = "";
        field.forceActiveFocus(Qt.PopupFocusReason);
    }
    onAccepted: {
        const password = field.text;
        field.text = "";
        if (sync)
            sync.providePassword(password);
    }
    onRejected: {
        field.text = "";
        if (sync)
            sync.declinePassword();
    }

    FocusReturn {
        popup: dialog
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: dialog.sync && dialog.sync.secretStoreMissing
                  ? qsTr("There is no secret store on this desktop, so the password is asked for once each time Orvanti starts and kept only until it closes.")
                  : qsTr("The server needs the password of the sync account. It is kept only until Orvanti closes.")
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: AppTheme.onSurfaceVariant
        }
        TextField {
            id: field
            objectName: "syncPasswordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            Accessible.name: qsTr("Password")
            Accessible.passwordEdit: true
            onAccepted: if (text.length > 0) dialog.accept()
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "syncPasswordCancelButton"
            text: qsTr("Not now")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "syncPasswordOkButton"
            text: qsTr("Sync")
            enabled: field.text.length > 0
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
