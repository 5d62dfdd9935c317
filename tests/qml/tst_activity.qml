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
            initialItem: Item {
                objectName: "listUnderneath"
            }
        }
    }

    ItemScreens {
        id: screens
    }

    // As in the app's shell: the focus moves on when its control goes.
    FocusKeeper {}

    TestCase {
        id: test
        name: "Activity"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testData.reset();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        function openScreen(screenName, itemId, stack) {
            if (!stack) {
                stack = createTemporaryObject(stackComponent, root);
                verify(stack);
                stack.forceActiveFocus();
            }
            screens.open(stack, screenName, testData.itemHandle(itemId));
            tryCompare(stack, "busy", false);
            compare(stack.currentItem.objectName, screenName);
            return stack;
        }

        function rows(screen) {
            return named(screen, "activityList").rows;
        }

        // The delegate showing row `index`, once the list has made it.
        function rowItem(screen, index) {
            let found = null;
            tryVerify(() => {
                found = findChild(named(screen, "itemBody"), "activityRow_" + index);
                return found !== null && found.visible;
            }, 5000, "row " + index + " shown");
            return found;
        }

        function chooseFilter(screen, index) {
            const selector = named(screen, "activityFilterSelector");
            mouseClick(selector);
            tryCompare(selector.popup, "opened", true);
            mouseClick(named(selector.popup.contentItem, "activityFilter_" + ["All", "Comments", "Tracking"][index]));
            tryCompare(selector.popup, "visible", false);
        }

        // The screen's comment or entry dialog ("add", "edit", "deleteEntry") once it is open.
        function openedDialog(screen, name) {
            const dialogs = named(screen, "activityDialogs");
            tryVerify(() => dialogs.made[name] !== undefined && dialogs.made[name].opened, 5000, name + " opens");
            return dialogs.made[name];
        }

        // The chart's range moves the period list; a new screen starts again at one month.
        function test_thePeriodListFollowsTheChartsRange() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalBasic", "Stretch");
            testData.logDailyEntries(goal, 400);
            const stack = openScreen("BasicGoalScreen", goal);
            let screen = stack.currentItem;
            tryCompare(rows(screen), "count", 35);
            compare(rows(screen).textAt(0), "2025-03-12  —  1 time");
            compare(rows(screen).textAt(34), "2025-02-06  —  1 time");
            // A basic goal's day counts offer no action.
            const first = rowItem(screen, 0);
            compare(first.action, "");
            mouseClick(first);
            compare(first.revealed, false);

            tryVerify(() => named(screen, "graphRangeSelector").visible);
            mouseClick(named(screen, "range6M"));
            compare(screen.body.bodyState.range, SpaceItemBodyState.SixMonths);
            // Six months of weeks: from the Monday 30 weeks before this week's.
            tryCompare(rows(screen), "count", 213);
            compare(rows(screen).textAt(212), "2024-08-12  —  1 time");

            stack.pop();
            tryCompare(stack, "busy", false);
            openScreen("BasicGoalScreen", goal, stack);
            screen = stack.currentItem;
            compare(screen.body.bodyState.range, SpaceItemBodyState.OneMonth);
            compare(named(screen, "range1M").checked, true);
            tryCompare(rows(screen), "count", 35);
        }

        function test_commentsAreAddedEditedAndDeleted_data() {
            return [{
                    "tag": "task",
                    "kind": "task",
                    "screen": "TaskScreen"
                }, {
                    "tag": "goal",
                    "kind": "goalAccumulate",
                    "screen": "AccumulateGoalScreen"
                }];
        }

        // Adding (the task's inline form, the goal menu's dialog), editing and deleting a comment, with
        // the stored rows after each step.
        function test_commentsAreAddedEditedAndDeleted(data) {
            const space = testData.createSpace("Home", "HOME");
            const id = data.kind === "task" ? testData.createTask(space, "Paint") : testData.createGoal(space, data.kind, "Run");
            const stack = openScreen(data.screen, id);
            const screen = stack.currentItem;
            tryVerify(() => named(screen, "activityList").available);

            if (data.kind === "task") {
                const field = named(screen, "inlineCommentField");
                compare(field.placeholderText, "Add a comment");
                // Blanks store nothing; Shift+Enter starts a new line, Enter sends.
                field.textArea.forceActiveFocus();
                keyClick(Qt.Key_Space);
                keyClick(Qt.Key_Return);
                compare(testData.commentRows(id).length, 0);
                keyClick(Qt.Key_A);
                keyClick(Qt.Key_Return, Qt.ShiftModifier);
                keyClick(Qt.Key_B);
                keyClick(Qt.Key_Space);
                keyClick(Qt.Key_Return);
                tryCompare(field, "text", "");
            } else {
                const actions = named(screen, "itemActions");
                mouseClick(named(actions, "goalMenuButton"));
                tryCompare(actions.menu, "opened", true);
                actions.addCommentEntry.triggered();
                actions.menu.close();
                const dialog = openedDialog(screen, "add");
                compare(dialog.title, "Add comment");
                verify(named(dialog, "commentTextArea").activeFocus);
                keyClick(Qt.Key_Space);
                keyClick(Qt.Key_A);
                keyClick(Qt.Key_Return, Qt.ShiftModifier);
                keyClick(Qt.Key_B);
                keyClick(Qt.Key_Space);
                mouseClick(named(dialog, "saveCommentButton"));
                tryCompare(dialog, "visible", false);
            }
            let stored = testData.commentRows(id);
            compare(stored.length, 1);
            compare(stored[0].body, "a\nb");
            compare(stored[0].type, "user");
            tryCompare(rows(screen), "count", 1);
            // The clock moves on from test to test: the day is fixed, the minutes are not.
            verify(rows(screen).textAt(0).startsWith("Mar 12, 15:"), rows(screen).textAt(0));
            verify(rows(screen).textAt(0).endsWith("  —  a\nb"), rows(screen).textAt(0));

            // A tap shows the edit button, a second tap hides it; Space toggles it from the keyboard.
            const row = rowItem(screen, 0);
            compare(row.actionButton.visible, false);
            mouseClick(row, 20, row.height / 2);
            compare(row.actionButton.visible, true);
            compare(row.actionButton.iconName, "edit_outlined");
            mouseClick(row, 20, row.height / 2);
            compare(row.actionButton.visible, false);
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            compare(row.actionButton.visible, true);
            verify(row.actionButton.Accessible.name.startsWith("Edit comment"));

            // Saving blanks keeps the dialog open and the comment unchanged.
            testData.advanceClock(5);
            mouseClick(row.actionButton);
            let edit = openedDialog(screen, "edit");
            compare(edit.title, "Edit comment");
            const editField = named(edit, "editCommentField");
            compare(editField.text, "a\nb");
            editField.text = "   ";
            mouseClick(named(edit, "saveEditedCommentButton"));
            wait(50);
            verify(edit.opened);
            compare(testData.commentRows(id)[0].body, "a\nb");
            editField.text = "  Changed  ";
            mouseClick(named(edit, "saveEditedCommentButton"));
            tryCompare(edit, "visible", false);
            tryCompare(rows(screen), "count", 1);
            tryVerify(() => rows(screen).textAt(0).endsWith("  —  Changed"));
            stored = testData.commentRows(id);
            compare(stored.length, 1);
            compare(stored[0].body, "Changed");
            compare(stored[0].updatedAt - stored[0].createdAt, 5 * 60 * 1000);

            // Delete deletes at once: nothing else asks.
            const again = rowItem(screen, 0);
            mouseClick(again, 20, again.height / 2);
            mouseClick(again.actionButton);
            edit = openedDialog(screen, "edit");
            mouseClick(named(edit, "deleteCommentButton"));
            tryCompare(edit, "visible", false);
            tryCompare(rows(screen), "count", 0);
            compare(testData.commentRows(id).length, 0);
            compare(named(screen, "activityDialogs").made["deleteEntry"], undefined);
        }

        // The keyboard walks the task's comments section: the filter, the field, the send button and
        // the rows; Enter on a row shows its edit button, which opens the dialog; Escape closes it.
        function test_theKeyboardReachesEveryPartOfTheComments() {
            const space = testData.createSpace("Home", "HOME");
            const id = testData.createTask(space, "Paint");
            testData.addComment(id, "First coat done");
            const stack = openScreen("TaskScreen", id);
            const screen = stack.currentItem;
            tryCompare(rows(screen), "count", 1);
            const row = rowItem(screen, 0);
            named(screen, "activityFilterSelector").forceActiveFocus(Qt.TabFocusReason);
            const names = [];
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab);
                names.push(root.Window.activeFocusItem.Accessible.name);
            }
            compare(names, ["Add a comment", "Send comment", row.text]);
            verify(row.activeFocus);
            keyClick(Qt.Key_Return);
            verify(row.actionButton.visible);
            keyClick(Qt.Key_Tab);
            verify(row.actionButton.activeFocus);
            compare(row.actionButton.Accessible.name, "Edit comment " + row.text);
            keyClick(Qt.Key_Return);
            const edit = openedDialog(screen, "edit");
            verify(named(edit, "commentTextArea").activeFocus);
            keyClick(Qt.Key_Escape);
            tryCompare(edit, "visible", false);
            compare(testData.commentRows(id)[0].body, "First coat done");
        }

        // A row deleted from the keyboard through its dialog hands the focus to the row that took its
        // place: a comment through its edit dialog, a tracker entry through "Delete entry?".
        function test_theFocusStaysInTheListWhenItsRowIsDeleted_data() {
            return [{
                    "tag": "comment",
                    "dialog": "edit",
                    "button": "deleteCommentButton"
                }, {
                    "tag": "tracker entry",
                    "dialog": "deleteEntry",
                    "button": "confirmDeleteButton"
                }];
        }

        function test_theFocusStaysInTheListWhenItsRowIsDeleted(data) {
            const space = testData.createSpace("Home", "HOME");
            let stack;
            if (data.dialog === "edit") {
                const id = testData.createTask(space, "Paint");
                testData.addComment(id, "First coat done");
                testData.addComment(id, "Second coat done");
                stack = openScreen("TaskScreen", id);
            } else {
                const goal = testData.createGoal(space, "goalAccumulate", "Read");
                testData.logDailyEntries(goal, 2);
                stack = openScreen("AccumulateGoalScreen", goal);
            }
            const screen = stack.currentItem;
            tryCompare(rows(screen), "count", 2);
            const row = rowItem(screen, 0);
            const survivor = rows(screen).textAt(1);
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            verify(row.actionButton.visible);
            keyClick(Qt.Key_Tab);
            verify(row.actionButton.activeFocus, "Tab goes to the row's button, not " + root.Window.activeFocusItem);
            keyClick(Qt.Key_Return);
            const dialog = openedDialog(screen, data.dialog);
            const button = named(dialog, data.button);
            for (let i = 0; i < 8 && !button.activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            verify(button.activeFocus, "Tab reaches " + data.button);
            keyClick(Qt.Key_Return);
            tryCompare(rows(screen), "count", 1);
            tryVerify(() => {
                const f = root.Window.activeFocusItem;
                return f && f.objectName === "activityRow_0" && f.text === survivor;
            }, 3000, "the remaining row has the focus, not " + root.Window.activeFocusItem);
        }

        // A tracker entry's delete button asks "Delete entry?"; "Cancel" keeps it, "Delete" removes it.
        function test_deletingAnEntryAsksFirst() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalAccumulate", "Read");
            testData.logDailyEntries(goal, 3);
            const stack = openScreen("AccumulateGoalScreen", goal);
            const screen = stack.currentItem;
            tryCompare(rows(screen), "count", 3);
            compare(rows(screen).textAt(0), "Mar 12, 08:00  —  5");

            let row = rowItem(screen, 0);
            mouseClick(row, 20, row.height / 2);
            compare(row.actionButton.iconName, "delete_outline");
            mouseClick(row.actionButton);
            let confirm = openedDialog(screen, "deleteEntry");
            compare(confirm.title, "Delete entry?");
            compare(confirm.text, "This cannot be undone.");
            compare(named(confirm, "confirmDeleteButton").text, "Delete");
            mouseClick(named(confirm, "cancelDeleteButton"));
            tryCompare(confirm, "visible", false);
            wait(50);
            compare(testData.trackerEntryCount(goal), 3);
            compare(rows(screen).count, 3);

            // Escape dismisses without deleting too.
            row = rowItem(screen, 0);
            mouseClick(row, 20, row.height / 2);
            mouseClick(row.actionButton);
            confirm = openedDialog(screen, "deleteEntry");
            keyClick(Qt.Key_Escape);
            tryCompare(confirm, "visible", false);
            compare(testData.trackerEntryCount(goal), 3);

            row = rowItem(screen, 0);
            mouseClick(row, 20, row.height / 2);
            mouseClick(row.actionButton);
            confirm = openedDialog(screen, "deleteEntry");
            mouseClick(named(confirm, "confirmDeleteButton"));
            tryCompare(rows(screen), "count", 2);
            compare(testData.trackerEntryCount(goal), 2);
            compare(rows(screen).textAt(0), "Mar 11, 08:00  —  5");
        }

        // Comments only, on a goal with entries and no comments: the head stays over an empty list.
        // An action comment shows in italics and offers nothing.
        function test_filtersAndActionComments() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalAccumulate", "Read");
            testData.logDailyEntries(goal, 3);
            const stack = openScreen("AccumulateGoalScreen", goal);
            const screen = stack.currentItem;
            tryCompare(rows(screen), "count", 3);
            const header = named(screen, "activityHeader");
            compare(header.text, "Activity");

            chooseFilter(screen, SpaceItemBodyState.Comments);
            compare(screen.body.bodyState.activityFilter, SpaceItemBodyState.Comments);
            tryCompare(rows(screen), "count", 0);
            verify(header.visible);
            verify(named(screen, "periodListSection").visible);
            compare(named(screen, "itemBody").count, 0);

            // A comment written elsewhere shows at once.
            testData.addComment(goal, "Imported", "action");
            tryCompare(rows(screen), "count", 1);
            const row = rowItem(screen, 0);
            compare(row.italic, true);
            compare(row.textColor, AppTheme.outline);
            compare(row.action, "");
            mouseClick(row);
            compare(row.actionButton.visible, false);

            chooseFilter(screen, SpaceItemBodyState.Tracking);
            tryCompare(rows(screen), "count", 3);
            chooseFilter(screen, SpaceItemBodyState.All);
            tryCompare(rows(screen), "count", 4);
        }

        // An interval goal with a daily target shows it above its spans.
        function test_intervalTargetLine() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalInterval", "Sleep");
            testData.setGoalFields(goal, {
                                       "targetHoursPerDay": 7.5
                                   });
            const stack = openScreen("IntervalGoalScreen", goal);
            const line = named(stack.currentItem, "activityTargetLine");
            tryCompare(line, "text", "target: 7.5 h/day");
            verify(line.visible);
        }

        // Twenty thousand entries in "All" make a list whose delegates cover only the rows in view.
        function test_aLongActivityListMakesRowsLazily() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalAccumulate", "Steps");
            testData.logManyEntries(goal, 20000, 30);
            const stack = openScreen("AccumulateGoalScreen", goal);
            const screen = stack.currentItem;
            tryVerify(() => named(screen, "graphRangeSelector").visible, 20000);
            mouseClick(named(screen, "rangeAll"));
            compare(screen.body.bodyState.range, SpaceItemBodyState.AllTime);
            tryCompare(rows(screen), "count", 20000, 20000);
            const body = named(screen, "itemBody");
            body.positionViewAtEnd();
            const last = rowItem(screen, 19999);
            verify(last.text.endsWith("—  5"));
            let made = 0;
            const children = body.contentItem.children;
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName.startsWith("activityRow_") && children[i].visible)
                    ++made;
            }
            verify(made > 0 && made < 200, "delegates made: " + made);
        }
    }
}
