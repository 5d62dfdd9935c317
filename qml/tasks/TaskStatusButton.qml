import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// A task's status icon as a button: a click toggles done (not for ideas and notes), a long press
// opens the status menu at the press position, and so do the menu key and Shift+F10. Every change
// goes through the model's requestStatus, which may ask about open subtasks first.
IconButton {
    id: button

    // The TaskActionsModel of the task.
    required property var actionsModel

    iconName: actionsModel.statusIcon
    toolTip: actionsModel.canToggleDone ? (actionsModel.status === "done" ? qsTr("Mark as todo") : qsTr("Mark as done"))
                                        : actionsModel.statusLabel
    accessibleName: toolTip + ": " + actionsModel.title
    // A toggle between done and not done, for the tasks that have one (see ItemAccessibility).
    readonly property var accessibleChecked: actionsModel.canToggleDone ? actionsModel.status === "done" : undefined
    Accessible.description: qsTr("Status %1. Long press or the menu key for every status.").arg(actionsModel.statusLabel)
    // Ideas and notes take no toggle, yet still open the menu on a long press.
    opacity: actionsModel.canToggleDone ? 1 : 0.6
    onClicked: {
        if (actionsModel.canToggleDone)
            actionsModel.toggleDone();
    }
    onPressAndHold: statusMenuPopup.get().popup(button, button.pressX, button.pressY)
    Keys.onMenuPressed: statusMenuPopup.get().popup(button, 0, button.height)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            statusMenuPopup.get().popup(button, 0, button.height);
            event.accepted = true;
        }
    }

    // The status menu and the question about open subtasks are made when first needed: every task card
    // and subtask row has this button.
    LazyPopup {
        id: statusMenuPopup
        host: button
        component: Component {
            Menu {
                id: statusMenu
                objectName: "statusMenu"
                Instantiator {
                    model: button.actionsModel.statuses
                    onObjectAdded: (index, object) => statusMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => statusMenu.removeItem(object)
                    delegate: ItemMenuEntry {
                        required property var modelData
                        objectName: "status_" + modelData.name
                        text: modelData.label
                        iconName: modelData.icon
                        checkable: true
                        checked: modelData.name === button.actionsModel.status
                        Accessible.checked: checked
                        onTriggered: button.actionsModel.requestStatus(modelData.name)
                    }
                }
            }
        }
    }

    LazyPopup {
        id: cascadeDialogPopup
        host: button
        component: Component {
            Dialog {
                id: cascadeDialog
                objectName: "cascadeDialog"
                title: qsTr("Incomplete subtasks")
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                Overlay.modal: Rectangle {
                    color: AppTheme.modalScrim
                }
                focus: true
                width: 320 + leftPadding + rightPadding
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onOpened: cancelChange.forceActiveFocus(Qt.PopupFocusReason)
                onAccepted: button.actionsModel.confirmCascade()
                onRejected: button.actionsModel.cancelCascade()
                onClosed: button.actionsModel.cancelCascade()
                background: RaisedSurface {
                    elevation: cascadeDialog.Material.elevation
                }

                FocusReturn {
                    popup: cascadeDialog
                }

                Label {
                    objectName: "cascadeText"
                    width: 320
                    text: button.actionsModel.cascadeText
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: AppTheme.onSurfaceVariant
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: cascadeDialog.title
                    Accessible.description: text
                }

                footer: DialogButtonBox {
                    TextButton {
                        id: cancelChange
                        objectName: "cancelChangeButton"
                        text: qsTr("Cancel change")
                        DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                    }
                    TextButton {
                        objectName: "cascadeConfirmButton"
                        text: button.actionsModel.cascadeConfirmText
                        DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                    }
                }
            }
        }
    }

    Connections {
        target: button.actionsModel
        function onCascadeConfirmationNeeded() {
            cascadeDialogPopup.open();
        }
    }
}
