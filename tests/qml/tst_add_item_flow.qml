import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: shellComponent
        AppShell {}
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
    ItemForms {
        id: forms
    }

    TestCase {
        id: test
        name: "AddItemFlow"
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

        function createShell() {
            const shell = createTemporaryObject(shellComponent, root, {
                "width": root.width,
                "height": root.height
            });
            verify(shell);
            waitForRendering(shell);
            return shell;
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i]);
        }

        function typeInto(field, text) {
            mouseClick(field);
            typeText(text);
        }

        function homeScreen(shell) {
            return named(named(shell, "contentNavigator").currentItem, "homeScreen");
        }

        // Waits for the sheet to open, checks its rows and chooses row `index` with the arrow keys.
        function chooseWithKeys(sheet, titles, index) {
            tryCompare(sheet, "opened", true);
            const rows = sheet.screen.rows;
            compare(rows.map(r => r.title), titles);
            tryVerify(() => findChild(sheet.screen, "choiceRow0").activeFocus);
            for (let i = 0; i < index; ++i)
                keyClick(Qt.Key_Down);
            verify(findChild(sheet.screen, "choiceRow" + index).activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(sheet, "visible", false);
        }

        readonly property var allKinds: ["Task", "Item list", "Basic goal", "Do some of it", "Keep going", "To the end, again", "Let's get there", "It takes time"]

        // From an empty database: a space made through the sidebar, then one item of each kind
        // through the home screen's add button, the kind sheet (keyboard only) and the kind's form,
        // saved with Ctrl+S. Each row is then found in the database with its kind's fields.
        function test_oneItemOfEachKindFromAnEmptyDatabase() {
            const shell = createShell();
            const content = named(shell, "contentNavigator");
            tryCompare(named(homeScreen(shell), "addItemButton"), "visible", false);

            const sidebar = named(shell, "sidebar");
            mouseClick(named(sidebar, "addSpaceButton"));
            const spaceSheet = named(sidebar, "modalSheet");
            tryCompare(spaceSheet, "opened", true);
            typeInto(named(spaceSheet.screen, "nameField"), "Home");
            mouseClick(named(spaceSheet.screen, "saveButton"));
            tryCompare(spaceSheet, "visible", false);
            const spaceId = testData.storedSpaces()[0].id;

            const home = homeScreen(shell);
            const addButton = named(home, "addItemButton");
            tryCompare(addButton, "visible", true);
            const flow = named(home, "addItemFlow");

            const forms = [{
                    "title": "Pay rent",
                    "form": "taskFormScreen"
                }, {
                    "title": "Groceries",
                    "form": "itemListFormScreen"
                }, {
                    "title": "Floss",
                    "form": "basicGoalFormScreen",
                    "header": "Create Basic Goal",
                    "fields": {
                        "targetTextField": "2",
                        "unitTextField": "times"
                    }
                }, {
                    "title": "Run",
                    "form": "accumulateGoalFormScreen",
                    "header": "Create \"Do Some Of It\" Goal",
                    "fields": {
                        "targetTextField": "five",
                        "unitTextField": "km"
                    },
                    "click": "direction1"
                }, {
                    "title": "Odometer",
                    "form": "positionGoalFormScreen",
                    "header": "Create \"Keep Going\" Goal",
                    "fields": {
                        "startingPositionTextField": "1200",
                        "targetTextField": "50"
                    }
                }, {
                    "title": "Books",
                    "form": "compoundGoalFormScreen",
                    "header": "Create \"To The End, Again\" Goal",
                    "fields": {
                        "targetTextField": "10000",
                        "childTargetTextField": "10",
                        "childUnitTextField": "books"
                    }
                }, {
                    "title": "Weight",
                    "form": "valueGoalFormScreen",
                    "header": "Create \"Let's Get There\" Goal",
                    "fields": {
                        "targetTextField": "85.5"
                    },
                    "click": "orientation1"
                }, {
                    "title": "Fast",
                    "form": "intervalGoalFormScreen",
                    "header": "Create \"It Takes Time\" Goal",
                    "fields": {
                        "targetHoursPerDayTextField": "16",
                        "targetDaysPerWeekTextField": "2.5"
                    }
                }];

            for (let i = 0; i < forms.length; ++i) {
                const f = forms[i];
                mouseClick(addButton);
                // One space: no space sheet.
                verify(!flow.spaceSheet.opened);
                chooseWithKeys(flow.kindSheet, allKinds, i);
                tryCompare(content, "depth", 2);
                tryCompare(content, "busy", false);
                const form = content.currentItem;
                compare(form.objectName, f.form);
                if (f.header)
                    compare(named(form, "formTitle").text, f.header);
                const title = named(form, "titleField");
                tryVerify(() => title.activeFocus);
                typeText("  " + f.title + " ");
                for (const name in (f.fields || {}))
                    typeInto(named(form, name), f.fields[name]);
                if (f.click)
                    mouseClick(named(form, f.click));
                keyClick(Qt.Key_S, Qt.ControlModifier);
                tryCompare(content, "depth", 1);
                // A stack ignores clicks while a page slides out.
                tryCompare(content, "busy", false);
            }

            const rows = testData.storedRows(spaceId);
            compare(rows.length, 8);
            const byType = {};
            for (let i = 0; i < rows.length; ++i) {
                compare(rows[i].codeId, "HOME-00" + (i + 1));
                compare(rows[i].title, forms[i].title);
                if (i >= 2)
                    compare(rows[i].status, "newItem");
                byType[rows[i].itemType] = rows[i].details;
            }
            compare(Object.keys(byType).sort(), ["goalAccumulate", "goalBasic", "goalCompound", "goalInterval", "goalPosition", "goalValue", "itemList", "task"]);
            compare(byType.goalBasic.target, 2);
            compare(byType.goalBasic.unit, "times");
            compare(byType.goalBasic.period, "daily");
            compare(byType.goalBasic.direction, "atLeast");
            compare(byType.goalAccumulate.target, null, "letters store no target");
            compare(byType.goalAccumulate.unit, "km");
            compare(byType.goalAccumulate.direction, "atMost");
            compare(byType.goalAccumulate.period, "total");
            compare(byType.goalPosition.startingPosition, 1200);
            compare(byType.goalPosition.target, 50);
            compare(byType.goalCompound.target, 10000);
            compare(byType.goalCompound.childTarget, 10);
            compare(byType.goalCompound.childUnit, "books");
            compare(byType.goalCompound.period, "yearly");
            compare(byType.goalValue.target, 85.5);
            compare(byType.goalValue.orientation, "decrease");
            compare(byType.goalInterval.targetHoursPerDay, 16);
            compare(byType.goalInterval.targetDaysPerWeek, null, "2.5 days per week store nothing");
        }

        // From the home screen with two spaces the space sheet comes first; Escape ends the flow.
        // Choosing a space offers the kinds its switches allow; a space with none ends the flow.
        function test_spaceSheetFirstWithTwoSpaces() {
            const work = testData.createSpace("Work", "WORK");
            const off = testData.createSpace("Off", "OFF");
            testData.setSpaceFeatures(work, false, false, true);
            testData.setSpaceFeatures(off, false, false, false);
            const shell = createShell();
            const content = named(shell, "contentNavigator");
            const home = homeScreen(shell);
            const flow = named(home, "addItemFlow");
            tryCompare(named(home, "addItemButton"), "visible", true);

            mouseClick(named(home, "addItemButton"));
            tryCompare(flow.spaceSheet, "opened", true);
            compare(named(flow.spaceSheet.screen, "sheetTitle").text, "Add to which space?");
            compare(flow.spaceSheet.screen.rows.map(r => r.title), ["Work", "Off"]);
            keyClick(Qt.Key_Escape);
            tryCompare(flow.spaceSheet, "visible", false);
            verify(!flow.kindSheet.visible);
            compare(content.depth, 1);

            mouseClick(named(home, "addItemButton"));
            chooseWithKeys(flow.spaceSheet, ["Work", "Off"], 0);
            chooseWithKeys(flow.kindSheet, allKinds.slice(2), 5);
            tryCompare(content, "depth", 2);
            compare(content.currentItem.objectName, "intervalGoalFormScreen");
            compare(named(content.currentItem, "reminderField").titleHint, "e.g. Stop eating");
            tryCompare(content, "busy", false);
            tryVerify(() => named(content.currentItem, "titleField").activeFocus);
            keyClick(Qt.Key_Escape);
            tryCompare(content, "depth", 1);
            tryCompare(content, "busy", false);

            // "Off" offers no kind: choosing it ends the flow without a sheet.
            mouseClick(named(home, "addItemButton"));
            chooseWithKeys(flow.spaceSheet, ["Work", "Off"], 1);
            verify(!flow.kindSheet.visible);
            compare(content.depth, 1);
            compare(testData.storedRows(work).length, 0);
        }

        // A goal card's "Edit" opens the form by name with the space and the goal: it shows the stored
        // values, and saving keeps code, status, flag and creation time and refreshes the detail screen.
        function test_editingAGoalFromItsScreen() {
            const space = testData.createSpace("Home", "HOME");
            const id = testData.createGoal(space, "goalValue", "Weight", {
                                               "target": 85,
                                               "flag": "star"
                                           });
            const stack = createTemporaryObject(stackComponent, root);
            stack.forceActiveFocus();
            screens.open(stack, "ValueGoalScreen", testData.itemHandle(id));
            tryCompare(stack, "busy", false);
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Weight");
            const before = testData.storedRow(id);
            testData.advanceClock(5);

            const form = forms.open(stack, "ValueGoalFormScreen", {
                                        "spaceId": space,
                                        "goal": testData.itemHandle(id)
                                    });
            tryCompare(stack, "depth", 3);
            tryCompare(stack, "busy", false);
            compare(named(form, "formTitle").text, "Edit \"Let's Get There\" Goal");
            compare(named(form, "targetTextField").text, "85.0");
            const title = named(form, "titleField");
            compare(title.text, "Weight");
            tryVerify(() => title.activeFocus);
            title.selectAll();
            typeText("Body weight");
            mouseClick(named(form, "orientation2"));
            keyClick(Qt.Key_S, Qt.ControlModifier);
            tryCompare(stack, "depth", 2);
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Body weight");

            const after = testData.storedRow(id);
            compare(after.codeId, before.codeId);
            compare(after.status, before.status);
            compare(after.flagged, "star");
            compare(after.createdAt, before.createdAt);
            verify(after.updatedAt > before.updatedAt);
            compare(after.details.target, 85);
            compare(after.details.orientation, "target");
        }

        // Ctrl+N starts the flow from anywhere: with the shown space on a space screen, with the
        // space sheet on the home screen.
        function test_ctrlNStartsTheFlow() {
            const work = testData.createSpace("Work", "WORK");
            testData.createSpace("Home", "HOME");
            testData.setSpaceFeatures(work, true, false, false);
            const shell = createShell();
            const content = named(shell, "contentNavigator");
            const flow = shell.addItemFlow;
            tryCompare(named(homeScreen(shell), "addItemButton"), "visible", true);

            keyClick(Qt.Key_N, Qt.ControlModifier);
            tryCompare(flow.spaceSheet, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(flow.spaceSheet, "visible", false);

            named(shell, "sidebar").openSpace(work, "Work");
            tryCompare(content, "depth", 2);
            tryCompare(content, "busy", false);
            keyClick(Qt.Key_N, Qt.ControlModifier);
            chooseWithKeys(flow.kindSheet, ["Task"], 0);
            tryCompare(content, "depth", 3);
            compare(content.currentItem.objectName, "taskFormScreen");
            compare(content.currentItem.spaceId, work);
        }
    }
}
