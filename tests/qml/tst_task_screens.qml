import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 900

    Component {
        id: spaceComponent
        StackView {
            id: spaceStack
            property string spaceId
            anchors.fill: parent
            focus: true
            initialItem: SpaceScreen {
                spaceId: spaceStack.spaceId
            }
        }
    }

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            focus: true
            initialItem: Item {}
        }
    }

    ItemScreens {
        id: screens
    }

    TestCase {
        id: test
        name: "TaskScreens"
        when: windowShown

        // Ids of the tree `seed` makes.
        property var ids: ({})

        function init() {
            failOnWarning(/.?/);
            testData.reset();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        // Renovate (high, due in three days, weekly on Monday)
        //   Kitchen (very high): Buy tiles (medium), Paint walls (done), Sketch (idea)
        //   Bathroom (done)
        function seed() {
            const space = testData.createSpace("Home", "HOME");
            const renovate = testData.createTask(space, "Renovate", {
                                                     "priority": 3,
                                                     "dueInDays": 3,
                                                     "recurrence": '{"type":"weekly","interval":1,"days":["monday"]}'
                                                 });
            const kitchen = testData.createTask(space, "Kitchen", {
                                                    "parent": renovate,
                                                    "priority": 4,
                                                    "description": "Tiles **first**"
                                                });
            const bathroom = testData.createTask(space, "Bathroom", {
                                                     "parent": renovate,
                                                     "status": "done"
                                                 });
            const tiles = testData.createTask(space, "Buy tiles", {
                                                  "parent": kitchen,
                                                  "priority": 2
                                              });
            const walls = testData.createTask(space, "Paint walls", {
                                                  "parent": kitchen,
                                                  "status": "done"
                                              });
            const sketch = testData.createTask(space, "Sketch", {
                                                   "parent": kitchen,
                                                   "status": "idea"
                                               });
            ids = {
                "space": space,
                "renovate": renovate,
                "kitchen": kitchen,
                "bathroom": bathroom,
                "tiles": tiles,
                "walls": walls,
                "sketch": sketch
            };
        }

        function status(id) {
            return testData.storedRow(id).details.taskStatus;
        }

        function chipLabels(parent, name) {
            const labels = [];
            for (const chip of findChildrenNamed(parent, name || "taskChip"))
                labels.push(chip.label);
            return labels;
        }

        // Items under `parent` with the object name, in creation order of their Repeater.
        function findChildrenNamed(parent, name) {
            const found = [];
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === name)
                        found.push(child);
                    visit(child);
                }
            };
            visit(parent);
            return found;
        }

        // The subtask rows of a block, in display order, as their titles.
        function rowTitles(block) {
            const repeater = named(block, "subtaskRows");
            const titles = [];
            for (let i = 0; i < repeater.count; ++i)
                titles.push(repeater.itemAt(i).subtask.title);
            return titles;
        }

        function subtaskRow(block, title) {
            const repeater = named(block, "subtaskRows");
            for (let i = 0; i < repeater.count; ++i) {
                if (repeater.itemAt(i).subtask.title === title)
                    return repeater.itemAt(i);
            }
            fail("no subtask row " + title);
        }

        function openSpace() {
            const stack = createTemporaryObject(spaceComponent, root, {
                                                    "spaceId": ids.space
                                                });
            tryCompare(named(stack.currentItem, "itemCards"), "count", 1);
            const card = named(stack.currentItem, "taskCard");
            tryVerify(() => card.cardModel.spaceKnown);
            return stack;
        }

        function openTask(id) {
            const stack = createTemporaryObject(stackComponent, root);
            stack.forceActiveFocus();
            screens.open(stack, "TaskScreen", testData.itemHandle(id));
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            tryCompare(named(stack.currentItem, "itemScreenModel"), "stored", true);
            return stack;
        }

        // The card: chips in order, the count label and the subtask rows, open ones first; a
        // subtask with subtasks of its own carries their count chip.
        function test_cardShowsChipsAndSubtasks() {
            seed();
            const stack = openSpace();
            const card = named(stack.currentItem, "taskCard");
            const body = named(card, "taskBody");
            tryCompare(body.taskModel.subtasks, "count", 2);
            compare(chipLabels(named(body, "cardChips")), ["High", "Due: Mar 15", "Weekly · Mon"]);
            compare(named(body, "cardBreadcrumb").visible, false);
            const block = named(body, "cardSubtasks");
            compare(named(block, "subtaskCount").text, "1 of 2 done");
            compare(rowTitles(block), ["Kitchen", "Bathroom"]);
            const kitchen = subtaskRow(block, "Kitchen");
            compare(chipLabels(kitchen, "subtaskChip"), ["Very High", "1 of 3 done"]);
            compare(named(kitchen, "subtaskDescription").visible, true);
            compare(named(kitchen, "subtaskDescription").lineLimit, 2);
            const bathroom = subtaskRow(block, "Bathroom");
            compare(chipLabels(bathroom, "subtaskChip"), []);
            compare(named(bathroom, "subtaskDescription").visible, false);
            compare(named(block, "addSubtaskButton").visible, true);
        }

        // On a subtask row, the icon toggles done, a long press opens the status menu where the
        // finger is, and a tap elsewhere opens the subtask.
        function test_subtaskRowTapsAndLongPress() {
            seed();
            const stack = openSpace();
            const block = named(named(stack.currentItem, "taskCard"), "cardSubtasks");
            tryCompare(named(block, "subtaskRows"), "count", 2);

            const button = named(subtaskRow(block, "Bathroom"), "subtaskStatusButton");
            mousePress(button, 6, 9);
            tryVerify(() => findChild(button, "statusMenu"), 3000, "the long press makes the menu");
            const menu = named(button, "statusMenu");
            tryCompare(menu, "opened", true);
            mouseRelease(button, 6, 9);
            const at = menu.parent.mapToItem(button, menu.x, menu.y);
            compare(Math.round(at.x), 6);
            compare(Math.round(at.y), 9);
            verify(named(menu.contentItem, "status_done").checked);
            // Idea, Note, Todo, In Progress.
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Down);
            compare(menu.currentIndex, 3);
            keyClick(Qt.Key_Return);
            tryVerify(() => status(ids.bathroom) === "inProgress");
            compare(stack.depth, 1);

            // The row stays with its task across the reload; Space on the icon marks it done, and
            // the focus stays on it while the rows reorder.
            compare(named(subtaskRow(block, "Bathroom"), "subtaskStatusButton"), button);
            tryCompare(menu, "visible", false);
            button.forceActiveFocus(Qt.TabFocusReason);
            verify(button.activeFocus);
            compare(button.actionsModel.status, "inProgress");
            keyClick(Qt.Key_Space);
            tryVerify(() => status(ids.bathroom) === "done");
            tryVerify(() => rowTitles(block).join() === "Kitchen,Bathroom");
            verify(button.activeFocus);
            compare(stack.depth, 1);

            const row = subtaskRow(block, "Kitchen");
            mouseClick(row, row.width - 10, 10);
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            compare(stack.currentItem.objectName, "TaskScreen");
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Kitchen");
        }

        // Completing a task with open subtasks asks first; "Cancel change" changes nothing, the
        // confirmation completes every open one and leaves ideas alone.
        function test_cascadeQuestion_data() {
            return [{
                    "tag": "one open subtask, from the subtask row",
                    "onCard": true,
                    "task": "kitchen",
                    "text": "This task has 1 incomplete subtask.",
                    "unchanged": ["tiles"]
                }, {
                    "tag": "two at different levels, from the detail screen",
                    "onCard": false,
                    "task": "renovate",
                    "text": "This task has 2 incomplete subtasks.",
                    "unchanged": ["kitchen", "tiles"]
                }];
        }
        function test_cascadeQuestion(data) {
            seed();
            testData.createTask(ids.space, "Draft", {
                                    "parent": ids.renovate,
                                    "status": "note"
                                });
            let button;
            if (data.onCard) {
                const stack = openSpace();
                const block = named(named(stack.currentItem, "taskCard"), "cardSubtasks");
                tryCompare(named(block, "subtaskRows"), "count", 3);
                // The rows are in place before one of them is clicked.
                tryVerify(() => !isPolishScheduled(block) && !isPolishScheduled(block.parent));
                button = () => named(subtaskRow(block, "Kitchen"), "subtaskStatusButton");
            } else {
                const stack = openTask(ids.renovate);
                button = () => named(stack.currentItem, "taskStatusButton");
            }
            mouseClick(button());
            tryVerify(() => findChild(button(), "cascadeDialog"), 3000, "the click asks about the subtasks");
            const dialog = named(button(), "cascadeDialog");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Incomplete subtasks");
            compare(named(dialog.contentItem, "cascadeText").text, data.text);
            compare(named(dialog.footer, "cancelChangeButton").text, "Cancel change");
            compare(named(dialog.footer, "cascadeConfirmButton").text, "Set all to Done");
            mouseClick(named(dialog.footer, "cancelChangeButton"));
            tryCompare(dialog, "visible", false);
            testData.settle();
            compare(status(ids[data.task]), "todo");
            for (const id of data.unchanged)
                compare(status(ids[id]), "todo", id);

            // Escape answers no as well. The focus is back on the button, where Space asks again.
            tryVerify(() => button().activeFocus, 2000, "the status button has the focus again");
            keyClick(Qt.Key_Space);
            tryCompare(dialog, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            testData.settle();
            compare(status(ids[data.task]), "todo");

            tryVerify(() => button().activeFocus);
            keyClick(Qt.Key_Space);
            tryCompare(dialog, "opened", true);
            mouseClick(named(dialog.footer, "cascadeConfirmButton"));
            tryVerify(() => status(ids[data.task]) === "done");
            for (const id of data.unchanged)
                tryVerify(() => status(ids[id]) === "done", 3000, id);
            compare(status(ids.sketch), "idea");
        }

        // The breadcrumb of a third-level task: root, chevron, parent; a tap opens the ancestor.
        function test_breadcrumbOpensAnAncestor() {
            seed();
            const stack = openTask(ids.tiles);
            const crumbs = named(stack.currentItem, "taskBreadcrumb");
            tryCompare(crumbs, "visible", true);
            const entries = findChildrenNamed(crumbs, "breadcrumbEntry");
            compare(entries.map(e => e.text), ["Renovate", "Kitchen"]);
            compare(entries.map(e => e.Accessible.name), ["Open Renovate", "Open Kitchen"]);
            mouseClick(entries[0]);
            tryCompare(stack, "depth", 3);
            tryCompare(stack, "busy", false);
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Renovate");
            compare(named(stack.currentItem, "taskBreadcrumb").visible, false);
            compare(chipLabels(named(stack.currentItem, "taskChips")), ["High", "Due: Mar 15", "Weekly · Mon"]);
        }

        // "Delete task?" names the task and counts every task below it; Cancel keeps it, Delete
        // removes the tree and closes the screen.
        function test_deleteTaskDialog() {
            seed();
            const stack = openTask(ids.renovate);
            const actions = named(stack.currentItem, "taskActions");
            compare(findChild(actions, "confirmDeleteTask"), null, "the dialog is made when first asked for");
            for (const answer of ["cancelDeleteButton", "confirmDeleteButton"]) {
                mouseClick(named(actions, "taskMenuButton"));
                tryCompare(actions.menu, "opened", true);
                compare(actions.menu.itemAt(0).text, "Add subtask");
                mouseClick(actions.deleteEntry);
                const dialog = named(actions, "confirmDeleteTask");
                tryCompare(dialog, "opened", true);
                compare(dialog.title, "Delete task?");
                compare(dialog.text, 'This will delete "Renovate" and its 5 subtasks. This cannot be undone.');
                mouseClick(named(dialog.footer, answer));
                if (answer === "cancelDeleteButton") {
                    tryCompare(dialog, "visible", false);
                    testData.settle();
                    verify(testData.exists(ids.renovate));
                    compare(stack.depth, 2);
                }
            }
            tryCompare(stack, "depth", 1);
            verify(!testData.exists(ids.renovate));
            verify(!testData.exists(ids.tiles));
        }

        // Tab reaches every control of the detail screen in reading order, each with a name (the
        // status buttons of ideas and notes too, for the status menu); Enter on a subtask row opens it.
        function test_tabReachesEveryControlWithAName() {
            seed();
            const stack = openTask(ids.kitchen);
            const screen = stack.currentItem;
            tryVerify(() => findChildrenNamed(named(screen, "taskBreadcrumb"), "breadcrumbEntry").length === 1);
            tryCompare(screen.taskModel.subtasks, "count", 3);
            tryVerify(() => screen.activeFocus);
            const names = [];
            for (let i = 0; i < 16; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = root.Window.activeFocusItem;
                verify(focused.Accessible.name !== "", "unnamed: " + focused);
                names.push(focused.Accessible.name);
                if (focused.Accessible.name === "Open subtask Sketch")
                    break;
            }
            compare(names, ["Back", "Space Home", "Kitchen", "Mark as done: Kitchen", "Actions for Kitchen",
                            "Open Renovate", "Description", "Add subtask to Kitchen", "Open subtask Buy tiles",
                            "Mark as done: Buy tiles", "Open subtask Sketch"]);

            // Enter on a subtask row opens it.
            keyClick(Qt.Key_Return);
            tryCompare(stack, "depth", 3);
            tryCompare(stack, "busy", false);
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Sketch");
        }
    }
}
