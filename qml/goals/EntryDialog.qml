import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The frame of the goal entry dialogs: a modal dialog with "Cancel" and a filled main button
// (`submitText`) that calls `submit()`. Escape, "Cancel" and a press outside close it with nothing.
// `firstField` takes the focus when it opens.
Dialog {
    id: dialog

    property string submitText: qsTr("Log", "verb: record an entry")
    property Item firstField
    default property alias fields: column.data

    // The dialog decides whether what was typed is usable; it closes itself when it is.
    function submit() {}

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(320, parent ? parent.width - 32 : 320) + leftPadding + rightPadding
    onOpened: {
        if (firstField)
            firstField.forceActiveFocus(Qt.PopupFocusReason);
    }
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    ColumnLayout {
        id: column
        width: dialog.availableWidth
        spacing: 12
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledTextButton {
            objectName: "submitButton"
            text: dialog.submitText
            // It decides itself whether to close; a button-box role would always close.
            onClicked: dialog.submit()
        }
    }
}
