import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Creates a list in a space (`spaceId` alone) or edits one (`list` too): title, description and
// reminder. Opened as a page; `done` asks whoever opened it to close it.
Page {
    id: screen
    objectName: "itemListFormScreen"

    property string spaceId
    // The list to edit, as its card or detail screen has it; unset for a new list.
    property var list
    readonly property alias model: form

    signal done

    title: form.formTitle
    Accessible.name: title
    StackView.onActivated: titleField.forceActiveFocus()
    Keys.onEscapePressed: done()

    implicitWidth: 560
    implicitHeight: header.implicitHeight + body.contentHeight

    background: Rectangle {
        color: AppTheme.surface
    }

    ItemListFormViewModel {
        id: form
        spaceId: screen.spaceId
        list: screen.list
        onCloseRequested: screen.done()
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
                text: form.title
                onTextEdited: form.title = text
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
                id: descriptionField
                objectName: "descriptionField"
                Layout.fillWidth: true
                // Prefilled once; the form reads the field from then on.
                Component.onCompleted: text = form.description
                onTextChanged: form.description = text
            }

            // A list has no due date, so "Around due date" is not offered.
            ReminderField {
                objectName: "reminderField"
                Layout.fillWidth: true
                reminder: form.reminder
                dueDateOffered: false
                titleHint: qsTr("e.g. It's shopping o'clock")
                onReminderEdited: r => form.setReminder(r)
            }
        }
    }
}
