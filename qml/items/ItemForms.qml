import QtQuick
import Orvanti

// The item forms that open as pages, by name. A form's `done` signal closes it.
QtObject {
    readonly property Component taskForm: Component {
        TaskFormScreen {}
    }
    readonly property Component itemListForm: Component {
        ItemListFormScreen {}
    }
    readonly property Component basicGoalForm: Component {
        BasicGoalFormScreen {}
    }
    readonly property Component accumulateGoalForm: Component {
        AccumulateGoalFormScreen {}
    }
    readonly property Component positionGoalForm: Component {
        PositionGoalFormScreen {}
    }
    readonly property Component compoundGoalForm: Component {
        CompoundGoalFormScreen {}
    }
    readonly property Component valueGoalForm: Component {
        ValueGoalFormScreen {}
    }
    readonly property Component intervalGoalForm: Component {
        IntervalGoalFormScreen {}
    }

    // Pushes the form named `formName` with `properties` onto `stack`; gives the form, or null for
    // an unknown name. Every form takes a space id; to edit, "TaskFormScreen" takes the task,
    // "ItemListFormScreen" the list and the six goal forms ("BasicGoalFormScreen" …) the goal.
    function open(stack, formName, properties) {
        const component = {
            "TaskFormScreen": taskForm,
            "ItemListFormScreen": itemListForm,
            "BasicGoalFormScreen": basicGoalForm,
            "AccumulateGoalFormScreen": accumulateGoalForm,
            "PositionGoalFormScreen": positionGoalForm,
            "CompoundGoalFormScreen": compoundGoalForm,
            "ValueGoalFormScreen": valueGoalForm,
            "IntervalGoalFormScreen": intervalGoalForm
        }[formName];
        if (!component || !stack)
            return null;
        const page = stack.push(component, properties);
        if (page)
            page.done.connect(() => {
                if (stack.currentItem === page)
                    stack.pop();
            });
        return page;
    }
}
