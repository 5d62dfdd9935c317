import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// Quick find in the real window frame: opened by Ctrl+F, Ctrl+K or the sidebar's search entry, driven
// by the keyboard alone, results grouped by space with the names a screen reader says, and an item
// written elsewhere entering and leaving the results while the field is open.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: windowComponent
        StackView {
            id: rootNavigator
            objectName: "rootNavigator"
            anchors.fill: parent
            initialItem: AppShell {
                rootNavigator: rootNavigator
            }
        }
    }

    TestCase {
        name: "QuickFind"
        when: windowShown

        property var ids: ({})

        function init() {
            failOnWarning(/.?/);
            testData.reset();
            const home = testData.createSpace("Home", "HOME");
            const work = testData.createSpace("Work", "WORK");
            ids = {
                "boiler": testData.createTask(home, "Fix the boiler", {
                        "description": "Call the **plumber** about the pressure"
                    }),
                "shopping": testData.createList(home, "Shopping", ["Boiler descaler", "Bread"]),
                "service": testData.createTask(work, "Keys", {
                        "description": "For the boiler room"
                    }),
                "done": testData.createTask(home, "Old boiler manual", {
                        "status": "done"
                    })
            };
            testData.settle();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        function focused() {
            return root.Window.activeFocusItem;
        }

        function openWindow(width) {
            root.width = width || 1000;
            const stack = createTemporaryObject(windowComponent, root);
            verify(stack);
            waitForRendering(stack);
            return stack;
        }

        function typeText(text) {
            for (const ch of text)
                keyClick(ch);
        }

        // The rows of the results list in order: "section|accessible name|code".
        function shownRows(finder) {
            const list = named(finder.contentItem, "quickFindResults");
            const rows = [];
            const model = finder.model.results;
            for (let i = 0; i < list.count; ++i) {
                list.currentIndex = i;
                const row = list.currentItem;
                rows.push(row.ListView.section + "|" + row.accessibleName + "|" + row.code);
            }
            list.currentIndex = -1;
            return rows;
        }

        function test_keyboardAloneFindsAndOpensAnItem() {
            const stack = openWindow();
            const shell = stack.initialItem;
            const finder = named(shell, "quickFind");
            keyClick(Qt.Key_K, Qt.ControlModifier);
            tryCompare(finder, "opened", true);
            const field = named(finder.contentItem, "quickFindField");
            tryVerify(() => field.activeFocus, 2000, "the field has the focus, not " + focused());
            compare(field.Accessible.name, "Find in every space");

            typeText("boil");
            tryCompare(finder.model, "state", QuickFindModel.Ready);
            tryVerify(() => finder.model.results.count === 4);
            // Home first (its best hit is an open title), open before done within it; then Work, whose
            // one hit is a description.
            compare(shownRows(finder), ["Home · HOME|Task Fix the boiler in Home|HOME-001",
                                        "Home · HOME|Item list Shopping in Home|HOME-002",
                                        "Home · HOME|Task Old boiler manual in Home|HOME-003",
                                        "Work · WORK|Task Keys in Work|WORK-001"]);

            // Down into the results and along them; Up from the first goes back to the field.
            keyClick(Qt.Key_Down);
            const first = named(finder.contentItem, "quickFindResult_0");
            verify(first.activeFocus, "Down moves to the first result, not " + focused());
            compare(first.Accessible.name, "Task Fix the boiler in Home");
            keyClick(Qt.Key_Down);
            const second = named(finder.contentItem, "quickFindResult_1");
            verify(second.activeFocus);
            compare(second.Accessible.name, "Item list Shopping in Home");
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Up);
            verify(field.activeFocus, "Up from the first result goes back to the field");

            // Typing on a result goes on in the field.
            keyClick(Qt.Key_Down);
            typeText("er d");
            verify(field.activeFocus);
            compare(field.text, "boiler d");
            tryVerify(() => finder.model.results.count === 1);
            compare(shownRows(finder), ["Home · HOME|Item list Shopping in Home|HOME-002"]);

            // Enter opens the chosen result's detail screen and closes the field.
            keyClick(Qt.Key_Return);
            tryCompare(finder, "opened", false);
            const content = named(shell, "contentNavigator");
            tryCompare(content, "depth", 2);
            tryCompare(content, "busy", false);
            compare(content.currentItem.objectName, "ItemListScreen");

            // Ctrl+F opens it again from the list's screen (whose entry field may have the focus), empty;
            // Escape closes it.
            keyClick(Qt.Key_F, Qt.ControlModifier);
            tryCompare(finder, "opened", true);
            compare(field.text, "");
            keyClick(Qt.Key_Escape);
            tryCompare(finder, "opened", false);
        }

        function test_noResultsAndQuerySyntaxAsText_data() {
            return [{
                    "tag": "no match",
                    "text": "zebra",
                    "message": "No results for \"zebra\""
                }, {
                    "tag": "emoji",
                    "text": "🔥",
                    "message": "No results for \"🔥\""
                }, {
                    "tag": "operators",
                    "text": "NEAR(boiler -\"x*",
                    "message": "No results for \"NEAR(boiler -\"x*\""
                }, {
                    "tag": "a code",
                    "text": "work 1",
                    "message": "",
                    "first": "WORK-001"
                }];
        }

        function test_noResultsAndQuerySyntaxAsText(data) {
            const stack = openWindow();
            const finder = named(stack.initialItem, "quickFind");
            finder.open();
            tryCompare(finder, "opened", true);
            const field = named(finder.contentItem, "quickFindField");
            field.text = data.text;
            tryCompare(finder.model, "state", QuickFindModel.Ready);
            compare(finder.model.error, "");
            compare(named(finder.contentItem, "quickFindMessage").text, data.message);
            if (data.first)
                tryVerify(() => shownRows(finder)[0].endsWith("|" + data.first));
        }

        function test_sidebarEntryOpensIt_data() {
            return [{
                    "tag": "wide",
                    "width": 1000
                }, {
                    "tag": "narrow",
                    "width": 500
                }];
        }

        function test_sidebarEntryOpensIt(data) {
            const stack = openWindow(data.width);
            const shell = stack.initialItem;
            if (data.width < 600) {
                // Right after the row before, the new window may not take the first click yet: click
                // until the drawer opens.
                const drawer = named(shell, "sidebarDrawer");
                tryVerify(() => {
                    if (!drawer.opened)
                        mouseClick(named(shell, "drawerButton"));
                    return drawer.opened;
                }, 3000, "the drawer opens");
                // The panel slides in: click its entry once it is there.
                tryCompare(named(shell, "drawerPanel"), "x", 0);
            }
            const entry = named(named(shell, "sidebar"), "searchEntry");
            compare(entry.Accessible.name, "Search every space");
            mouseClick(entry);
            const finder = named(shell, "quickFind");
            tryCompare(finder, "opened", true);
            if (data.width < 600)
                tryCompare(named(shell, "sidebarDrawer"), "opened", false);
            verify(finder.width <= data.width - 32);
            typeText("plumb");
            tryVerify(() => finder.model.results.count === 1);
            // Where it matched is shown with the word marked; the description's Markdown is gone. The
            // list makes its row at its next layout, after the model has it.
            let row = null;
            tryVerify(() => (row = findChild(finder.contentItem, "quickFindResult_0")) !== null, 3000,
                      "the result's row is made");
            compare(row.fieldCaption, "Description");
            verify(row.snippetMarkup.indexOf(">plumber</font></b>") > 0, row.snippetMarkup);
            verify(row.snippetMarkup.indexOf("**") < 0, row.snippetMarkup);
            // The mouse works too.
            mouseClick(row);
            tryCompare(finder, "opened", false);
            const content = named(shell, "contentNavigator");
            tryCompare(content, "depth", 2);
            tryCompare(content, "busy", false);
            compare(content.currentItem.objectName, "TaskScreen");
        }

        function test_itemsWrittenElsewhereEnterAndLeaveAtOnce() {
            const stack = openWindow();
            const finder = named(stack.initialItem, "quickFind");
            finder.open();
            tryCompare(finder, "opened", true);
            named(finder.contentItem, "quickFindField").text = "boiler";
            tryVerify(() => finder.model.results.count === 4);

            testData.editItem(ids.boiler, {
                                  "title": "Fix the heat pump",
                                  "description": null
                              });
            tryVerify(() => finder.model.results.count === 3);
            testData.deleteItem(ids.service);
            tryVerify(() => finder.model.results.count === 2);
            testData.createTask(testData.createSpace("Garden", "GARD"), "Boiler shed");
            tryVerify(() => finder.model.results.count === 3);
            // An open title outranks the rest: its space comes first.
            compare(shownRows(finder)[0], "Garden · GARD|Task Boiler shed in Garden|GARD-001");
        }
    }
}
