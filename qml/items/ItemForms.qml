import QtQuick
import Orvanti

// The item forms that open as pages, by name. A form's `done` signal closes it.
//
// The forms are opened by their files' URLs, as ItemScreens opens the detail screens: naming them
// here as components would put every form's object tree into each file that uses this registry
// (every goal screen, the home and space screens, the add-item flow), and the engine reserves
// script stack for all of those objects whenever one of those files creates anything.
QtObject {
    // Pushes the form named `formName` with `properties` onto `stack`; gives the form, or null for
    // an unknown name. Every form takes a space id; to edit, "TaskFormScreen" takes the task,
    // "ItemListFormScreen" the list and the six goal forms ("BasicGoalFormScreen" …) the goal.
    function open(stack, formName, properties) {
        const file = {
            "TaskFormScreen": "../tasks/TaskFormScreen.qml",
            "ItemListFormScreen": "../lists/ItemListFormScreen.qml",
            "BasicGoalFormScreen": "../goals/forms/BasicGoalFormScreen.qml",
            "AccumulateGoalFormScreen": "../goals/forms/AccumulateGoalFormScreen.qml",
            "PositionGoalFormScreen": "../goals/forms/PositionGoalFormScreen.qml",
            "CompoundGoalFormScreen": "../goals/forms/CompoundGoalFormScreen.qml",
            "ValueGoalFormScreen": "../goals/forms/ValueGoalFormScreen.qml",
            "IntervalGoalFormScreen": "../goals/forms/IntervalGoalFormScreen.qml"
        }[formName];
        if (!file || !stack)
            return null;
        const page = stack.push(Qt.resolvedUrl(file), properties);
        if (page)
            page.done.connect(() => {
                if (stack.currentItem === page)
                    stack.pop();
            });
        return page;
    }
}
