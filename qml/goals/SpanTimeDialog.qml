import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// Asks when an interval goal's span starts or stops. The row shows the moment chosen so far (at
// first the moment the dialog opened); choosing it (a click, or Space) picks a date between
// January 1, 2000 and 24 hours from now, then a time of day. "Log" or Enter gives the moment.
// A picker's answer counts only while this dialog is still open.
EntryDialog {
    id: dialog

    property date moment
    property date openedAt
    // The date picked, waiting for its time.
    property date pickedDate

    signal momentChosen(date moment)

    // Opens with `title` and the moment `now`.
    function ask(title, now) {
        dialog.title = title;
        dialog.openedAt = now;
        dialog.moment = now;
        open();
    }
    function submit() {
        close();
        momentChosen(moment);
    }
    function changeMoment() {
        datePicker.from = GoalEntryRules.earliestSpanDate();
        datePicker.to = GoalEntryRules.latestSpanDate(openedAt);
        datePicker.openOn(moment);
    }

    objectName: "spanTimeDialog"
    firstField: momentRow

    ItemDelegate {
        id: momentRow
        objectName: "spanMomentRow"
        Layout.fillWidth: true
        focusPolicy: Qt.StrongFocus
        text: GoalEntryRules.spanMoment(dialog.moment)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Time: %1").arg(text)
        Accessible.description: qsTr("Space changes it, Enter logs it")
        Keys.onReturnPressed: dialog.submit()
        Keys.onEnterPressed: dialog.submit()
        onClicked: dialog.changeMoment()
        contentItem: RowLayout {
            spacing: 12
            MaterialIcon {
                name: "access_time"
                size: 20
                color: AppTheme.onSurfaceVariant
            }
            Label {
                objectName: "spanMomentText"
                Layout.fillWidth: true
                text: momentRow.text
                font.pixelSize: 16
                color: AppTheme.onSurface
            }
        }
        background: RowBackground {
            control: momentRow
        }
    }

    DatePickerDialog {
        id: datePicker
        property bool timeNext: false
        onPicked: date => {
            dialog.pickedDate = date;
            timeNext = true;
        }
        // The time picker opens once the date picker has gone and handed the focus back, so that it
        // takes the focus itself.
        onClosed: {
            if (!timeNext)
                return;
            timeNext = false;
            Qt.callLater(() => {
                if (dialog.visible)
                    timePicker.openOn(dialog.moment.getHours(), dialog.moment.getMinutes());
            });
        }
    }
    TimePickerDialog {
        id: timePicker
        onPicked: (hour, minute) => {
            if (dialog.visible)
                dialog.moment = GoalEntryRules.atTime(dialog.pickedDate, hour, minute);
        }
    }
}
