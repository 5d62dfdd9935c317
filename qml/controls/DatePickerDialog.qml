import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Picks a calendar date between `from` and `to` (inclusive). `openOn(date)` opens it with that day
// selected; "OK" reports `picked(date)`, "Cancel" or Escape changes nothing. With the keyboard the
// arrow keys move the day (a week up or down), Page Up and Page Down the month, Home and End the
// month's first and last day, Enter picks.
Dialog {
    id: dialog

    property date from
    property date to
    // The day the grid marks; moved by clicks and keys within [from, to].
    property date selected
    readonly property int shownMonth: grid.month
    readonly property int shownYear: grid.year

    signal picked(date date)

    function dayOnly(d) {
        return new Date(d.getFullYear(), d.getMonth(), d.getDate());
    }
    function clamp(d) {
        const day = dayOnly(d);
        if (day < dayOnly(from))
            return dayOnly(from);
        if (day > dayOnly(to))
            return dayOnly(to);
        return day;
    }
    function select(d) {
        selected = clamp(d);
        grid.month = selected.getMonth();
        grid.year = selected.getFullYear();
    }
    function moveDays(n) {
        select(new Date(selected.getFullYear(), selected.getMonth(), selected.getDate() + n));
    }
    function moveMonths(n) {
        const target = new Date(selected.getFullYear(), selected.getMonth() + n, 1);
        const last = new Date(target.getFullYear(), target.getMonth() + 1, 0).getDate();
        select(new Date(target.getFullYear(), target.getMonth(), Math.min(selected.getDate(), last)));
    }
    function openOn(d) {
        select(d);
        open();
    }
    function sameDay(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
    }

    objectName: "datePicker"
    title: qsTr("Select date")
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.NoButton
    onOpened: grid.forceActiveFocus(Qt.PopupFocusReason)
    onAccepted: picked(selected)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    ColumnLayout {
        spacing: 4

        Label {
            objectName: "datePickerHeadline"
            text: TextLocale.formatDate(dialog.selected, qsTr("ddd, MMM d, yyyy", "date format"))
            font.pixelSize: 24
            color: AppTheme.onSurface
            Layout.bottomMargin: 8
        }
        RowLayout {
            Layout.fillWidth: true
            IconButton {
                objectName: "previousMonthButton"
                iconName: "chevron_left"
                toolTip: qsTr("Previous month")
                enabled: new Date(dialog.shownYear, dialog.shownMonth, 1) > dialog.dayOnly(dialog.from)
                onClicked: dialog.moveMonths(-1)
            }
            Label {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: TextLocale.formatDate(new Date(dialog.shownYear, dialog.shownMonth, 1), qsTr("MMMM yyyy", "date format"))
                font.pixelSize: 14
                font.weight: Font.Medium
                color: AppTheme.onSurface
            }
            IconButton {
                objectName: "nextMonthButton"
                iconName: "chevron_right"
                toolTip: qsTr("Next month")
                enabled: new Date(dialog.shownYear, dialog.shownMonth + 1, 1) <= dialog.dayOnly(dialog.to)
                onClicked: dialog.moveMonths(1)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale
            delegate: Label {
                required property string shortName
                text: shortName.charAt(0)
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                color: AppTheme.onSurfaceVariant
            }
        }
        MonthGrid {
            id: grid
            objectName: "datePickerGrid"
            Layout.fillWidth: true
            implicitWidth: 7 * 40
            focusPolicy: Qt.StrongFocus
            locale: Qt.locale(TextLocale.calendarLocaleName)
            Accessible.role: Accessible.Table
            Accessible.name: qsTr("Calendar, %1 selected").arg(TextLocale.formatDate(dialog.selected, qsTr("dddd d MMMM yyyy", "date format")))
            Keys.onLeftPressed: dialog.moveDays(-1)
            Keys.onRightPressed: dialog.moveDays(1)
            Keys.onUpPressed: dialog.moveDays(-7)
            Keys.onDownPressed: dialog.moveDays(7)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp)
                    dialog.moveMonths(-1);
                else if (event.key === Qt.Key_PageDown)
                    dialog.moveMonths(1);
                else if (event.key === Qt.Key_Home)
                    dialog.select(new Date(dialog.selected.getFullYear(), dialog.selected.getMonth(), 1));
                else if (event.key === Qt.Key_End)
                    dialog.select(new Date(dialog.selected.getFullYear(), dialog.selected.getMonth() + 1, 0));
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    dialog.accept();
                else
                    return;
                event.accepted = true;
            }
            onClicked: d => {
                if (d.getMonth() === grid.month && dialog.sameDay(dialog.clamp(d), d))
                    dialog.selected = dialog.dayOnly(d);
            }

            delegate: Item {
                id: cell
                required property var model
                readonly property bool inRange: dialog.sameDay(dialog.clamp(model.date), model.date)
                readonly property bool isSelected: dialog.sameDay(model.date, dialog.selected)
                implicitWidth: 40
                implicitHeight: 40
                // Days of the next and previous months keep their cells (hidden cells would let the
                // grid close up and draw the weeks over each other).
                opacity: model.month !== grid.month ? 0 : inRange ? 1 : 0.38

                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: cell.isSelected ? AppTheme.primary : "transparent"
                    border.width: cell.model.today && !cell.isSelected ? 1 : 0
                    border.color: AppTheme.primary
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 20
                    color: "transparent"
                    border.width: 2
                    border.color: dialog.Material.accentColor
                    visible: cell.isSelected && grid.activeFocus
                }
                Label {
                    anchors.centerIn: parent
                    text: cell.model.day
                    font.pixelSize: 14
                    color: cell.isSelected ? AppTheme.onPrimary : AppTheme.onSurface
                }
            }
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "dateCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "dateOkButton"
            text: qsTr("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
