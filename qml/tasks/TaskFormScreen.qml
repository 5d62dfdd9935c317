import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Creates a task (`spaceId`), a subtask (`spaceId` and `parentId`) or edits one (`spaceId` and
// `task`). Enter in the title saves; Escape closes without saving.
Page {
    id: screen
    objectName: "taskFormScreen"

    property string spaceId
    // The task to edit (a SpaceItemHandle), or undefined.
    property var task
    property string parentId
    readonly property alias model: form

    // Asks whoever opened the form to close it.
    signal done

    title: form.formTitle
    Accessible.name: title
    StackView.onActivated: titleField.forceActiveFocus()
    Keys.onEscapePressed: done()

    TaskFormViewModel {
        id: form
        spaceId: screen.spaceId
        parentId: screen.parentId
        task: screen.task
        onCloseRequested: screen.done()
    }

    DatePickerDialog {
        id: datePicker
        from: form.firstPickableDate
        to: form.lastPickableDate
        onPicked: d => form.setDueDate(d)
        // A picked date replaces "Add due date" with the date's row; the keyboard carries on there.
        onClosed: {
            if (form.hasDueDate && !dueDateRow.activeFocus)
                dueDateRow.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    RecurrenceDialog {
        id: recurrenceDialog
        onFinished: r => form.setRecurrence(r)
        onClosed: {
            if (form.hasRecurrence && !recurrenceRow.activeFocus)
                recurrenceRow.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    // Ctrl+S saves, like "Save".
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: screen.StackView.status === StackView.Active
        onActivated: form.save()
    }

    header: FormHeader {
        title: form.formTitle
        saveEnabled: !form.saving
        onCloseClicked: screen.done()
        onSaveClicked: form.save()
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: fields.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: fields
            x: 16
            y: 16
            width: body.width - 32
            spacing: 12

            FieldCaption {
                text: qsTr("Title *")
            }
            TextField {
                id: titleField
                objectName: "titleField"
                Layout.fillWidth: true
                Layout.topMargin: -12
                focus: true
                Accessible.name: qsTr("Title")
                Accessible.description: form.titleError
                text: form.titleText
                onTextEdited: form.titleText = text
                Keys.onReturnPressed: form.save()
                Keys.onEnterPressed: form.save()
            }
            Label {
                objectName: "titleError"
                Layout.topMargin: -8
                visible: text !== ""
                text: form.titleError
                color: AppTheme.error
                font.pixelSize: 12
            }
            DescriptionField {
                objectName: "descriptionField"
                Layout.fillWidth: true
                text: form.description
                onTextChanged: form.description = text
            }

            FieldCaption {
                text: qsTr("Type")
            }
            RowLayout {
                Layout.topMargin: -8
                spacing: 4
                Repeater {
                    model: [qsTr("Todo"), qsTr("Idea"), qsTr("Note", "task type")]
                    ChoiceChip {
                        required property string modelData
                        required property int index
                        objectName: "type" + ["Todo", "Idea", "Note"][index]
                        text: modelData
                        radio: true
                        enabled: form.statusEditable
                        checked: form.typeIndex === index
                        onClicked: form.typeIndex = index
                    }
                }
            }

            FieldCaption {
                text: qsTr("Priority")
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: -8
                spacing: 4
                Repeater {
                    model: form.priorityChoices
                    ChoiceChip {
                        required property var modelData
                        required property int index
                        objectName: "priority" + index
                        text: modelData.label
                        accessibleName: modelData.name
                        iconName: modelData.icon
                        iconColor: modelData.color
                        radio: true
                        checked: form.priorityIndex === index
                        onClicked: form.priorityIndex = index
                    }
                }
            }

            Rectangle {
                visible: form.hasDueDate || (form.recurrenceAvailable && form.hasRecurrence)
                Layout.fillWidth: true
                implicitHeight: 1
                color: AppTheme.outlineVariant
            }
            RowLayout {
                visible: form.hasDueDate
                Layout.fillWidth: true
                spacing: 4
                ListRow {
                    id: dueDateRow
                    objectName: "dueDateRow"
                    Layout.fillWidth: true
                    text: form.dueText
                    onClicked: datePicker.openOn(form.pickerStartDate)
                    contentItem: RowLayout {
                        spacing: 12
                        MaterialIcon {
                            name: "calendar_month"
                            size: 20
                            color: AppTheme.onSurfaceVariant
                        }
                        Label {
                            Layout.fillWidth: true
                            text: dueDateRow.text
                            wrapMode: Text.Wrap
                            font.pixelSize: 14
                            color: AppTheme.onSurface
                        }
                    }
                }
                IconButton {
                    objectName: "clearDueDateButton"
                    iconName: "clear"
                    iconSize: 20
                    toolTip: qsTr("Clear due date")
                    onClicked: {
                        form.clearDueDate();
                        addDueDateButton.forceActiveFocus(Qt.TabFocusReason);
                    }
                }
            }
            RowLayout {
                visible: form.recurrenceAvailable && form.hasRecurrence
                Layout.fillWidth: true
                spacing: 4
                ListRow {
                    id: recurrenceRow
                    objectName: "recurrenceRow"
                    Layout.fillWidth: true
                    text: form.recurrenceText
                    onClicked: recurrenceDialog.openWith(form.recurrence)
                    contentItem: RowLayout {
                        spacing: 12
                        MaterialIcon {
                            name: "repeat"
                            size: 20
                            color: AppTheme.onSurfaceVariant
                        }
                        Label {
                            Layout.fillWidth: true
                            text: recurrenceRow.text
                            wrapMode: Text.Wrap
                            font.pixelSize: 14
                            color: AppTheme.onSurface
                        }
                    }
                }
                IconButton {
                    objectName: "clearRecurrenceButton"
                    iconName: "clear"
                    iconSize: 20
                    toolTip: qsTr("Clear recurrence")
                    onClicked: {
                        form.setRecurrence(undefined);
                        addRecurrenceButton.forceActiveFocus(Qt.TabFocusReason);
                    }
                }
            }
            ReminderField {
                objectName: "reminderField"
                Layout.fillWidth: true
                reminder: form.reminder
                dueDateOffered: form.hasDueDate
                onReminderEdited: r => form.setReminder(r)
            }
            OutlinedIconButton {
                id: addDueDateButton
                objectName: "addDueDateButton"
                visible: !form.hasDueDate
                iconName: "calendar_month"
                text: qsTr("Add due date")
                onClicked: datePicker.openOn(form.pickerStartDate)
            }
            OutlinedIconButton {
                id: addRecurrenceButton
                objectName: "addRecurrenceButton"
                visible: form.recurrenceAvailable && !form.hasRecurrence
                iconName: "repeat"
                text: qsTr("Add recurrence")
                onClicked: recurrenceDialog.openWith(undefined)
            }
        }
    }
}
