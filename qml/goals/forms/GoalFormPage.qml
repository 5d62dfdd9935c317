import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// What the six goal forms share: the title bar with "Save", an optional note, "Title *", the
// description, the reminder, then the kind's own fields (the page's children). Creates a goal in
// `spaceId`, or edits `goal` (the stored goal as its card hands it). Enter in a text field or Ctrl+S
// saves; Escape closes without saving.
Page {
    id: screen

    property string spaceId
    // The goal to edit (a SpaceItemHandle), or undefined to create one.
    property var goal
    property alias kind: form.kind
    readonly property alias model: form
    // Shown above the title field in the small body style.
    property string note
    property string reminderHint
    property string reminderNote
    default property alias fields: ownFields.data

    // Asks whoever opened the form to close it.
    signal done

    title: form.formTitle
    Accessible.name: title
    StackView.onActivated: titleField.forceActiveFocus()
    Keys.onEscapePressed: done()

    background: Rectangle {
        color: AppTheme.surface
    }

    GoalFormViewModel {
        id: form
        spaceId: screen.spaceId
        goal: screen.goal
        onCloseRequested: screen.done()
        onSaveFailed: text => message.show(qsTr("Could not save the goal: %1").arg(text))
    }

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
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: body.width - 32
            spacing: 12

            Label {
                objectName: "formNote"
                visible: screen.note !== ""
                Layout.fillWidth: true
                text: screen.note
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: AppTheme.onSurfaceVariant
            }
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
                // Prefilled once; the form reads the field from then on.
                Component.onCompleted: text = form.description
                onTextChanged: form.description = text
            }
            ReminderField {
                objectName: "reminderField"
                Layout.fillWidth: true
                reminder: form.reminder
                dueDateOffered: false
                titleHint: screen.reminderHint
                note: screen.reminderNote
                onReminderEdited: r => form.setReminder(r)
            }
            ColumnLayout {
                id: ownFields
                objectName: "goalFields"
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 12
            }
        }
    }

    FormMessage {
        id: message
        objectName: "formMessage"
    }
}
