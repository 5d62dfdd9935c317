import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Edits how a task repeats. `openWith(recurrence)` starts from a recurrence (or none); "Set" reports
// `finished(recurrence)` with a new one, "Cancel" or Escape changes nothing.
Dialog {
    id: dialog

    readonly property alias model: inputs

    signal finished(var recurrence)

    function openWith(recurrence) {
        inputs.load(recurrence);
        open();
    }

    objectName: "recurrenceDialog"
    title: qsTr("Recurrence")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 440, 440)
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: body.item.focusFirst()
    onAccepted: finished(inputs.result())
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    FocusReturn {
        popup: dialog
    }

    RecurrenceDialogModel {
        id: inputs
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
                    kinds.itemAt(inputs.kind).forceActiveFocus(Qt.PopupFocusReason);
                }
                spacing: 12

                RowLayout {
                    spacing: 4
                    Repeater {
                        id: kinds
                        model: [qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
                        ChoiceChip {
                            required property string modelData
                            required property int index
                            objectName: "recurrenceKind" + ["Daily", "Weekly", "Monthly", "Yearly"][index]
                            text: modelData
                            radio: true
                            checked: inputs.kind === index
                            onClicked: inputs.kind = index
                        }
                    }
                }
                RowLayout {
                    visible: inputs.kind !== RecurrenceDialogModel.Yearly
                    spacing: 8
                    Label {
                        text: qsTr("Every")
                        font.pixelSize: 14
                        color: AppTheme.onSurface
                    }
                    TextField {
                        objectName: "intervalField"
                        implicitWidth: 64
                        text: inputs.intervalText
                        inputMethodHints: Qt.ImhDigitsOnly
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.name: qsTr("Every %1").arg(inputs.intervalUnit)
                        // Enter sets the recurrence, as "Set" does.
                        Keys.onReturnPressed: dialog.accept()
                        Keys.onEnterPressed: dialog.accept()
                        onTextEdited: inputs.intervalText = text
                    }
                    Label {
                        text: inputs.intervalUnit
                        font.pixelSize: 14
                        color: AppTheme.onSurface
                    }
                }
                ColumnLayout {
                    visible: inputs.kind === RecurrenceDialogModel.Yearly
                    spacing: 0
                    FieldCaption {
                        text: qsTr("Month")
                    }
                    ComboBox {
                        objectName: "monthBox"
                        implicitWidth: 200
                        model: inputs.monthNames
                        currentIndex: inputs.month - 1
                        Accessible.name: qsTr("Month")
                        onActivated: index => inputs.month = index + 1
                    }
                }
                Flow {
                    visible: inputs.kind === RecurrenceDialogModel.Weekly
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        model: inputs.weekdayLabels
                        ChoiceChip {
                            required property string modelData
                            required property int index
                            objectName: "recurrenceWeekday" + index
                            text: modelData
                            checked: inputs.weekdays[index]
                            onClicked: inputs.setWeekdaySelected(index, !checked)
                        }
                    }
                }
                ColumnLayout {
                    visible: inputs.kind === RecurrenceDialogModel.Monthly || inputs.kind === RecurrenceDialogModel.Yearly
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        RadioButton {
                            objectName: "dayOfMonthChoice"
                            text: qsTr("Day of month")
                            checked: !inputs.weekdayMode
                            onClicked: inputs.weekdayMode = false
                        }
                        RadioButton {
                            objectName: "weekdayChoice"
                            text: qsTr("Weekday")
                            checked: inputs.weekdayMode
                            onClicked: inputs.weekdayMode = true
                        }
                    }
                    RowLayout {
                        visible: !inputs.weekdayMode
                        spacing: 8
                        Label {
                            text: qsTr("Day")
                            font.pixelSize: 14
                            color: AppTheme.onSurface
                        }
                        TextField {
                            objectName: "dayField"
                            implicitWidth: 64
                            text: inputs.dayText
                            inputMethodHints: Qt.ImhDigitsOnly
                            horizontalAlignment: Text.AlignHCenter
                            Accessible.name: qsTr("Day")
                            // Enter sets the recurrence, as "Set" does.
                            Keys.onReturnPressed: dialog.accept()
                            Keys.onEnterPressed: dialog.accept()
                            onTextEdited: inputs.dayText = text
                        }
                    }
                    RowLayout {
                        visible: inputs.weekdayMode
                        spacing: 8
                        ComboBox {
                            objectName: "ordinalBox"
                            model: inputs.ordinalLabels
                            currentIndex: inputs.ordinal
                            Accessible.name: qsTr("Which week")
                            onActivated: index => inputs.ordinal = index
                        }
                        ComboBox {
                            objectName: "weekdayBox"
                            model: inputs.weekdayLabels
                            currentIndex: inputs.weekday
                            Accessible.name: qsTr("Weekday")
                            onActivated: index => inputs.weekday = index
                        }
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "recurrenceCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            objectName: "recurrenceSetButton"
            text: qsTr("Set", "button: apply the recurrence")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
