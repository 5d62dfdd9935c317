import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// An item form's reminder row: "Add reminder" without one; with one a box with its summary, an
// edit and a remove button. It keeps no reminder of its own: `changed(reminder)` reports the new
// one (undefined when removed) and the form sets `reminder` again.
ColumnLayout {
    id: field

    // A Reminder, or undefined.
    property var reminder
    // Whether the dialog offers "Around due date".
    property bool dueDateOffered: false
    property string titleHint
    property string note

    signal reminderEdited(var reminder)

    spacing: 4

    ReminderFieldModel {
        id: shown
        reminder: field.reminder
    }

    ReminderDialog {
        id: dialog
        onFinished: r => field.reminderEdited(r)
        // "Add reminder" is gone once there is a reminder: the keyboard carries on at its box.
        onClosed: {
            if (shown.hasReminder && !editButton.activeFocus)
                editButton.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    OutlinedIconButton {
        id: addButton
        objectName: "addReminderButton"
        visible: !shown.hasReminder
        iconName: "notifications_none"
        text: qsTr("Add reminder")
        onClicked: dialog.openWith(undefined, field.dueDateOffered, field.titleHint)
    }

    Rectangle {
        objectName: "reminderBox"
        visible: shown.hasReminder
        Layout.fillWidth: true
        implicitHeight: boxRow.implicitHeight + 16
        radius: 8
        color: "transparent"
        border.color: AppTheme.outlineVariant

        Label {
            x: 10
            y: -height / 2
            leftPadding: 4
            rightPadding: 4
            text: qsTr("Reminder")
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
            background: Rectangle {
                color: AppTheme.surface
            }
        }
        RowLayout {
            id: boxRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            spacing: 8
            MaterialIcon {
                name: "notifications_active_outlined"
                size: 20
                color: AppTheme.primary
            }
            Label {
                objectName: "reminderSummary"
                Layout.fillWidth: true
                text: shown.summary
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: AppTheme.onSurface
            }
            IconButton {
                id: editButton
                objectName: "editReminderButton"
                iconName: "edit_outlined"
                iconSize: 20
                toolTip: qsTr("Edit reminder")
                onClicked: dialog.openWith(field.reminder, field.dueDateOffered, field.titleHint)
            }
            IconButton {
                objectName: "removeReminderButton"
                iconName: "close"
                iconSize: 20
                toolTip: qsTr("Remove reminder")
                onClicked: {
                    field.reminderEdited(undefined);
                    if (!shown.hasReminder)
                        addButton.forceActiveFocus(Qt.TabFocusReason);
                }
            }
        }
    }
    Label {
        objectName: "reminderNote"
        visible: field.note !== "" && shown.hasReminder
        Layout.fillWidth: true
        text: field.note
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: AppTheme.onSurfaceVariant
    }
    // Reminders are shown by the running app's own timer.
    Label {
        objectName: "platformNote"
        Layout.fillWidth: true
        text: qsTr("On this platform reminders only show while the app is running.")
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: AppTheme.onSurfaceVariant
    }
}
