import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Edits a reminder: its kind, time, weekdays or days before the due date, and notification title.
// `openWith(reminder, dueDateOffered, hint)` starts from a reminder (or none); "Done" reports
// `finished(reminder)` with a new one, "Cancel" or Escape changes nothing.
Dialog {
    id: dialog

    readonly property alias model: inputs

    signal finished(var reminder)

    function openWith(reminder, dueDateOffered, hint) {
        inputs.load(reminder, dueDateOffered, hint || "");
        open();
    }

    objectName: "reminderDialog"
    title: qsTr("Reminder")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 420, 420)
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: body.item.focusFirst()
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    ReminderDialogModel {
        id: inputs
    }

    TimePickerDialog {
        id: timePicker
        onPicked: (h, m) => inputs.setTime(h, m)
    }

    // Built while open only: the inputs never outlive their model.
    Loader {
        id: body
        width: dialog.availableWidth
        active: dialog.visible
        sourceComponent: Component {
            ColumnLayout {
                width: body.width
                function focusFirst() {
                    kindChips.itemAt(inputs.kind).forceActiveFocus(Qt.PopupFocusReason);
                }
                spacing: 12

                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        id: kindChips
                        model: [
                            { "text": qsTr("Daily"), "kind": ReminderDialogModel.Daily },
                            { "text": qsTr("Weekly"), "kind": ReminderDialogModel.Weekly },
                            { "text": qsTr("Around due date"), "kind": ReminderDialogModel.DueDate }
                        ]
                        ChoiceChip {
                            required property var modelData
                            objectName: "reminderKind" + modelData.kind
                            text: modelData.text
                            radio: true
                            visible: modelData.kind !== ReminderDialogModel.DueDate || inputs.dueDateOffered
                            checked: inputs.kind === modelData.kind
                            onClicked: inputs.kind = modelData.kind
                        }
                    }
                }
                OutlinedIconButton {
                    objectName: "reminderTimeButton"
                    iconName: "schedule"
                    text: inputs.timeText
                    onClicked: timePicker.openOn(inputs.hour, inputs.minute)
                }
                Flow {
                    objectName: "reminderWeekdays"
                    Layout.fillWidth: true
                    visible: inputs.kind === ReminderDialogModel.Weekly
                    spacing: 6
                    Repeater {
                        model: inputs.weekdayLabels
                        ChoiceChip {
                            required property string modelData
                            required property int index
                            objectName: "reminderWeekday" + index
                            text: modelData
                            checked: inputs.weekdays[index]
                            onClicked: inputs.setWeekday(index, !checked)
                        }
                    }
                }
                ColumnLayout {
                    visible: inputs.kind === ReminderDialogModel.DueDate
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            objectName: "daysBeforeText"
                            Layout.fillWidth: true
                            text: inputs.daysBeforeText
                            font.pixelSize: 14
                            color: AppTheme.onSurface
                        }
                        IconButton {
                            objectName: "fewerDaysButton"
                            iconName: "remove_circle_outline"
                            toolTip: qsTr("Fewer days before")
                            enabled: inputs.canLowerDays
                            onClicked: inputs.lowerDays()
                        }
                        IconButton {
                            objectName: "moreDaysButton"
                            iconName: "add_circle_outline"
                            toolTip: qsTr("More days before")
                            enabled: inputs.canRaiseDays
                            onClicked: inputs.raiseDays()
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Repeats daily until 7 days after the due date, or until the task is done.")
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: AppTheme.onSurfaceVariant
                    }
                }
                FieldCaption {
                    text: qsTr("Notification title (optional)")
                }
                TextField {
                    objectName: "reminderLabelField"
                    Layout.fillWidth: true
                    Layout.topMargin: -12
                    placeholderText: inputs.labelHint
                    text: inputs.label
                    Accessible.name: qsTr("Notification title (optional)")
                    onTextEdited: inputs.label = text
                    Keys.onReturnPressed: if (inputs.canFinish) dialog.accept()
                    Keys.onEnterPressed: if (inputs.canFinish) dialog.accept()
                }
            }
        }
    }

    onAccepted: finished(inputs.result())

    footer: DialogButtonBox {
        TextButton {
            objectName: "reminderCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "reminderDoneButton"
            text: qsTr("Done", "button: close the dialog with the reminder")
            enabled: inputs !== null && inputs.canFinish
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
