import QtQuick
import QtQuick.Controls
import Orvanti

// Opens the task form on a stack: for a new task of a space, a new subtask of a task, or a task to
// edit (the properties TaskActions and the subtasks block give). The form's `done` pops it.
QtObject {
    // The form is loaded from its file when first opened, not with every screen that can open it.
    readonly property url form: Qt.resolvedUrl("TaskFormScreen.qml")

    function open(stack, properties) {
        if (!stack)
            return null;
        const page = stack.push(form, properties);
        if (page)
            page.done.connect(() => {
                if (stack.currentItem === page)
                    stack.pop();
            });
        return page;
    }
}
