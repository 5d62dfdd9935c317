import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// Asks for a compound goal's sub-goal: a name, an optional target and an optional starting point.
// Given `editing` with the sub-goal's texts it edits; otherwise it creates with empty fields.
EntryDialog {
    id: dialog

    property bool editing: false

    // `target` is undefined for none.
    signal subGoalChosen(string name, real startingPosition, var target)

    // Opens empty to create, or with the sub-goal's texts to edit.
    function ask(edit, name, target, starting) {
        editing = edit;
        nameField.text = name;
        targetField.text = target;
        startField.text = starting;
        open();
    }
    function submit() {
        const result = GoalEntryRules.readSubGoal(nameField.text, targetField.text, startField.text);
        if (result === undefined)
            return;
        close();
        subGoalChosen(result.name, result.startingPosition, result.target);
    }

    objectName: "subGoalDialog"
    title: editing ? qsTr("Edit sub-goal") : qsTr("New sub-goal")
    submitText: editing ? qsTr("Save") : qsTr("Add")
    firstField: nameField

    FieldCaption {
        text: qsTr("Name")
    }
    TextField {
        id: nameField
        objectName: "subGoalName"
        Layout.fillWidth: true
        selectByMouse: true
        Accessible.name: qsTr("Name")
        Keys.onReturnPressed: dialog.submit()
        Keys.onEnterPressed: dialog.submit()
    }
    FieldCaption {
        text: qsTr("Target — finish at (optional)")
    }
    NumberField {
        id: targetField
        objectName: "subGoalTarget"
        label: qsTr("Target — finish at (optional)")
        placeholderText: qsTr("e.g. 321 = finish at page 321")
        onSubmitted: dialog.submit()
    }
    FieldCaption {
        text: qsTr("Starting point (optional)")
    }
    NumberField {
        id: startField
        objectName: "subGoalStart"
        label: qsTr("Starting point (optional)")
        placeholderText: qsTr("e.g. already on page 40")
        onSubmitted: dialog.submit()
    }
}
