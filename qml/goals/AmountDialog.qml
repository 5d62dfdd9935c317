import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// Asks an accumulate goal how much to log: a whole number above 0, typed as the amount to add
// ("Increment") or as where the running total stands now ("Position"). Unusable input keeps it open.
EntryDialog {
    id: dialog

    property string unit
    property real total: 0
    property bool positionMode: false

    signal amountChosen(real amount)

    // Opens with an empty field in increment mode.
    function ask() {
        field.clear();
        positionMode = false;
        open();
    }
    function submit() {
        const amount = GoalEntryRules.readAmount(field.text, positionMode, total);
        if (amount === undefined)
            return;
        close();
        amountChosen(amount);
    }

    objectName: "amountDialog"
    title: GoalEntryRules.amountTitle(unit)
    firstField: field

    NumberField {
        id: field
        objectName: "amountField"
        placeholderText: GoalEntryRules.amountHint(dialog.positionMode, dialog.total)
        onSubmitted: dialog.submit()
    }
    Row {
        objectName: "amountModes"
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("How the number is read")
        ChoiceChip {
            objectName: "incrementMode"
            text: qsTr("Increment", "the number is added to the running total")
            radio: true
            checked: !dialog.positionMode
            onClicked: dialog.positionMode = false
        }
        ChoiceChip {
            objectName: "positionMode"
            text: qsTr("Position", "the number is where the running total stands now")
            radio: true
            checked: dialog.positionMode
            onClicked: dialog.positionMode = true
        }
    }
}
