import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 900

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            focus: true
            initialItem: Item {}
        }
    }

    TaskForms {
        id: forms
    }

    TestCase {
        id: test
        name: "TaskForm"
        when: windowShown

        function init() {
            testData.reset();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        // Presses Tab until `target` has the focus; every stop on the way must have a name.
        function tabTo(target) {
            for (let i = 0; i < 40 && !target.activeFocus; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = root.Window.activeFocusItem;
                verify(focused && focused.Accessible.name !== "", "a stop without a name: " + focused);
            }
            verify(target.activeFocus, "Tab reaches " + target.objectName);
        }

        function type(text) {
            for (const c of text)
                keyClick(c);
        }

        function openForm(properties) {
            const stack = createTemporaryObject(stackComponent, root);
            stack.forceActiveFocus();
            forms.open(stack, properties);
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            return stack;
        }

        // Creates a task with a due date, a weekly recurrence and a reminder through the form,
        // reopens it for editing and finds every value as stored.
        function test_createThenEditRoundTrip() {
            const space = testData.createSpace("Home", "HOME");
            let stack = openForm({ "spaceId": space });
            let form = stack.currentItem;
            compare(named(form, "formTitle").text, "Create Task");
            const title = named(form, "titleField");
            tryVerify(() => title.activeFocus);

            // Saving a blank title shows the message and stores nothing.
            keyClick(Qt.Key_Return);
            compare(named(form, "titleError").text, "Title is required");
            compare(stack.depth, 2);

            keyClick(Qt.Key_P);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Y);
            mouseClick(named(form, "priority3"));

            // Due date: the picker opens seven days from the test clock's today (12 March 2025).
            mouseClick(named(form, "addDueDateButton"));
            const picker = findChild(form, "datePicker");
            tryCompare(picker, "opened", true);
            compare(picker.selected.getDate(), 19);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Return);
            tryCompare(picker, "visible", false);
            compare(named(form, "dueDateRow").text, "Due 20 Mar 2025");

            // Weekly recurrence on Friday then Monday, every 2 weeks.
            mouseClick(named(form, "addRecurrenceButton"));
            const recurrence = findChild(form, "recurrenceDialog");
            tryCompare(recurrence, "opened", true);
            mouseClick(named(recurrence.contentItem, "recurrenceKindWeekly"));
            mouseClick(named(recurrence.contentItem, "recurrenceWeekday4"));
            mouseClick(named(recurrence.contentItem, "recurrenceWeekday0"));
            recurrence.model.intervalText = "2";
            mouseClick(findChild(recurrence.footer, "recurrenceSetButton"));
            tryCompare(recurrence, "visible", false);
            compare(named(form, "recurrenceRow").text, "Every 2 weeks on Fri, Mon");

            // A reminder: with a due date the dialog opens on "Around due date".
            mouseClick(named(form, "addReminderButton"));
            const reminder = findChild(form, "reminderDialog");
            tryCompare(reminder, "opened", true);
            compare(reminder.model.kind, ReminderDialogModel.DueDate);
            mouseClick(named(reminder.contentItem, "moreDaysButton"));
            mouseClick(named(reminder.contentItem, "moreDaysButton"));
            reminder.model.setTime(7, 30);
            mouseClick(findChild(reminder.footer, "reminderDoneButton"));
            tryCompare(reminder, "visible", false);
            compare(named(form, "reminderSummary").text,
                    "Daily from 2 days before the due date until 7 days after, at 07:30");

            mouseClick(named(form, "saveButton"));
            tryCompare(stack, "depth", 1);

            // The one task of the space is the one the form made.
            const ids = testData.taskIds(space);
            compare(ids.length, 1);
            const row = testData.storedRow(ids[0]);
            compare(row.title, "pay");
            compare(row.priority, 35000);
            compare(row.dueBy, new Date(2025, 2, 20).getTime());
            compare(row.details.taskStatus, "todo");
            compare(row.details.recurrence, '{"type":"weekly","interval":2,"days":["friday","monday"]}');
            compare(row.details.reminder, '{"type":"dueRelative","hour":7,"minute":30,"daysBefore":2}');

            // Reopened for editing, the form shows every value.
            stack = openForm({ "spaceId": space, "task": testData.itemHandle(ids[0]) });
            form = stack.currentItem;
            compare(named(form, "formTitle").text, "Edit Task");
            compare(named(form, "titleField").text, "pay");
            verify(named(form, "priority3").checked);
            verify(named(form, "typeTodo").checked);
            compare(named(form, "dueDateRow").text, "Due 20 Mar 2025");
            compare(named(form, "recurrenceRow").text, "Every 2 weeks on Fri, Mon");
            compare(named(form, "reminderSummary").text,
                    "Daily from 2 days before the due date until 7 days after, at 07:30");

            // Clearing the due date takes the due-relative reminder with it; Escape discards.
            mouseClick(named(form, "clearDueDateButton"));
            verify(named(form, "addReminderButton").visible);
            verify(named(form, "addDueDateButton").visible);
            named(form, "titleField").forceActiveFocus();
            keyClick(Qt.Key_Escape);
            tryCompare(stack, "depth", 1);
            compare(testData.storedRow(ids[0]).details.reminder,
                    '{"type":"dueRelative","hour":7,"minute":30,"daysBefore":2}');
        }

        function test_subtaskFormOffersNoRecurrence() {
            const space = testData.createSpace("Home", "HOME");
            const parent = testData.createTask(space, "Parent");
            const stack = openForm({ "spaceId": space, "parentId": parent });
            const form = stack.currentItem;
            compare(named(form, "formTitle").text, "Create Subtask");
            verify(!named(form, "addRecurrenceButton").visible);
            verify(!named(form, "recurrenceRow").visible);
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_Return);
            tryCompare(stack, "depth", 1);
            const ids = testData.taskIds(space);
            compare(ids.length, 2);
            const child = ids[0] === parent ? ids[1] : ids[0];
            compare(testData.storedRow(child).parentId, parent);
            compare(testData.storedRow(child).priority, 25000);
        }

        // The whole form with the keyboard alone: Tab reaches every control, Space and Enter work
        // them, the dialogs take the focus and give it back to what replaced their button.
        function test_keyboardAlone() {
            const space = testData.createSpace("Home", "HOME");
            const stack = openForm({ "spaceId": space });
            const form = stack.currentItem;
            tryVerify(() => named(form, "titleField").activeFocus);
            type("Trip");

            tabTo(named(form, "typeIdea"));
            keyClick(Qt.Key_Space);
            verify(named(form, "typeIdea").checked);
            tabTo(named(form, "priority4"));
            keyClick(Qt.Key_Space);
            verify(named(form, "priority4").checked);

            // The date picker: arrows move the day, Enter picks; the new row takes the focus.
            tabTo(named(form, "addDueDateButton"));
            keyClick(Qt.Key_Space);
            const picker = findChild(form, "datePicker");
            tryCompare(picker, "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(picker, "visible", false);
            compare(named(form, "dueDateRow").text, "Due 26 Mar 2025");
            tryVerify(() => named(form, "dueDateRow").activeFocus, 2000, "the due date row has the focus");
            // Escape leaves the picker without a change.
            keyClick(Qt.Key_Space);
            tryCompare(picker, "opened", true);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Escape);
            tryCompare(picker, "visible", false);
            compare(named(form, "dueDateRow").text, "Due 26 Mar 2025");
            tryVerify(() => named(form, "dueDateRow").activeFocus);

            // The recurrence dialog: weekly, every 3 weeks on Wednesday; Enter in the interval sets it.
            tabTo(named(form, "addRecurrenceButton"));
            keyClick(Qt.Key_Space);
            const recurrence = findChild(form, "recurrenceDialog");
            tryCompare(recurrence, "opened", true);
            tryVerify(() => named(recurrence.contentItem, "recurrenceKindDaily").activeFocus);
            tabTo(named(recurrence.contentItem, "recurrenceKindWeekly"));
            keyClick(Qt.Key_Space);
            tabTo(named(recurrence.contentItem, "recurrenceWeekday2"));
            keyClick(Qt.Key_Space);
            const interval = named(recurrence.contentItem, "intervalField");
            tabTo(interval);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            type("3");
            keyClick(Qt.Key_Return);
            tryCompare(recurrence, "visible", false);
            compare(named(form, "recurrenceRow").text, "Every 3 weeks on Wed");
            tryVerify(() => named(form, "recurrenceRow").activeFocus, 2000, "the recurrence row has the focus");

            // The reminder dialog opens on "Around due date"; Enter in the title field gives "Done".
            tabTo(named(form, "addReminderButton"));
            keyClick(Qt.Key_Space);
            const reminder = findChild(form, "reminderDialog");
            tryCompare(reminder, "opened", true);
            tabTo(named(reminder.contentItem, "moreDaysButton"));
            keyClick(Qt.Key_Space);
            tabTo(named(reminder.contentItem, "reminderLabelField"));
            type("Pack");
            keyClick(Qt.Key_Return);
            tryCompare(reminder, "visible", false);
            compare(named(form, "reminderSummary").text,
                    "Daily from 1 day before the due date until 7 days after, at 09:00 · \"Pack\"");
            tryVerify(() => named(form, "editReminderButton").activeFocus, 2000, "the reminder box has the focus");

            // Clearing the recurrence hands the focus to "Add recurrence".
            tabTo(named(form, "clearRecurrenceButton"));
            keyClick(Qt.Key_Space);
            verify(named(form, "addRecurrenceButton").activeFocus);
            keyClick(Qt.Key_Space);
            tryCompare(recurrence, "opened", true);
            tabTo(named(recurrence.footer, "recurrenceSetButton"));
            keyClick(Qt.Key_Space);
            tryCompare(recurrence, "visible", false);
            compare(named(form, "recurrenceRow").text, "Every day");

            tabTo(named(form, "saveButton"));
            keyClick(Qt.Key_Space);
            tryCompare(stack, "depth", 1);
            const ids = testData.taskIds(space);
            compare(ids.length, 1);
            const row = testData.storedRow(ids[0]);
            compare(row.title, "Trip");
            compare(row.priority, 45000);
            compare(row.dueBy, new Date(2025, 2, 26).getTime());
            compare(row.details.taskStatus, "idea");
            compare(row.details.recurrence, '{"type":"daily","interval":1}');
            compare(row.details.reminder, '{"type":"dueRelative","hour":9,"minute":0,"label":"Pack","daysBefore":1}');
        }
    }
}
