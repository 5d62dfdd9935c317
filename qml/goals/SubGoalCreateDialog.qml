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
    title: editing ? "Edit sub-goal" : "New sub-goal"
    submitText: editing ? "Save" : "Add"
    firstField: nameField

    FieldCaption {
        text: "Name"
    }
    TextField {
        id: nameField
        objectName: "subGoalName"
        Layout.fillWidth: true
        selectByMouse: true
        Accessible.name: "Name"
        Keys.onReturnPressed: dialog.submit()
        Keys.onEnterPressed: dialog.submit()
    }
    FieldCaption {
        text: "Target — finish at (optional)"
    }
    NumberField {
        id: targetField
        objectName: "subGoalTarget"
        label: "Target — finish at (optional)"
        placeholderText: "e.g. 321 = finish at page 321"
        onSubmitted: dialog.submit()
    }
    FieldCaption {
        text: "Starting point (optional)"
    }
    NumberField {
        id: startField
        objectName: "subGoalStart"
        label: "Starting point (optional)"
        placeholderText: "e.g. already on page 40"
        onSubmitted: dialog.submit()
    }
}
