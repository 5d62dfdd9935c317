import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Picks a time of day on the 24-hour clock. `openOn(hour, minute)` opens it there; "OK" reports
// `picked(hour, minute)`, "Cancel" or Escape changes nothing. Hours and minutes are spin boxes:
// type the number or step it with the arrow keys (Page Up and Page Down step minutes by ten);
// Enter picks.
Dialog {
    id: dialog

    signal picked(int hour, int minute)

    function openOn(h, m) {
        hours.value = h;
        minutes.value = m;
        open();
    }

    objectName: "timePicker"
    title: qsTr("Select time")
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: hours.forceActiveFocus(Qt.PopupFocusReason)
    onAccepted: picked(hours.value, minutes.value)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    component TwoDigitSpin: SpinBox {
        id: spin
        editable: true
        wrap: true
        font.pixelSize: 28
        implicitWidth: 150
        textFromValue: (value, locale) => (value < 10 ? "0" : "") + value
        valueFromText: (text, locale) => parseInt(text, 10)
        validator: IntValidator {
            bottom: spin.from
            top: spin.to
        }
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()
        Accessible.role: Accessible.SpinBox
    }

    RowLayout {
        spacing: 8
        TwoDigitSpin {
            id: hours
            objectName: "hourSpin"
            from: 0
            to: 23
            Accessible.name: qsTr("Hour")
        }
        Label {
            text: ":"
            font.pixelSize: 28
            color: AppTheme.onSurface
        }
        TwoDigitSpin {
            id: minutes
            objectName: "minuteSpin"
            from: 0
            to: 59
            Accessible.name: qsTr("Minute")
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp)
                    value = (value + 10) % 60;
                else if (event.key === Qt.Key_PageDown)
                    value = (value + 50) % 60;
                else
                    return;
                event.accepted = true;
            }
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "timeCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "timeOkButton"
            text: qsTr("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
