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
        name: "ItemListScreens"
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

        // The entry rows shown, as "title" or "title ✓" for a checked one.
        function shownRows(block) {
            const repeater = named(block, "entryRows");
            const rows = [];
            for (let i = 0; i < repeater.count; ++i) {
                const row = repeater.itemAt(i);
                rows.push(row.entryTitle + (row.entryChecked ? " ✓" : ""));
            }
            return rows;
        }

        function storedEntries(listId) {
            return testData.entries(listId).map(e => e.title + (e.checked ? " ✓" : ""));
        }

        function row(block, title) {
            return named(block, "entryRow_" + title);
        }

        // Types `text` into the focused control, one key at a time.
        function type(text) {
            for (const c of text)
                keyClick(c);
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

        function openSpace(space) {
            const stack = createTemporaryObject(spaceComponent, root, {
                                                    "spaceId": space
                                                });
            tryCompare(named(stack.currentItem, "itemCards"), "count", 1);
            const card = named(stack.currentItem, "itemListCard");
            tryVerify(() => card.cardModel.spaceKnown);
            return stack;
        }

        function openList(listId) {
            const stack = createTemporaryObject(stackComponent, root);
            stack.forceActiveFocus();
            screens.open(stack, "ItemListScreen", testData.itemHandle(listId));
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            tryCompare(named(stack.currentItem, "itemScreenModel"), "stored", true);
            return stack;
        }

        function openMenu(actions) {
            mouseClick(named(actions, "itemActionsButton"));
            tryCompare(actions.menu, "opened", true);
        }

        function menuTexts(menu) {
            const texts = [];
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text);
            return texts;
        }

        function test_cards_data() {
            return [{
                    "tag": "six unchecked and two checked",
                    "entries": ["a", "b", "c", "d", "e", "f", "g", "h"],
                    "checked": ["c", "g"],
                    "rows": ["a", "b", "d", "e"],
                    "more": 2
                }, {
                    "tag": "only checked",
                    "entries": ["a", "b"],
                    "checked": ["a", "b"],
                    "rows": [],
                    "more": 0
                }, {
                    "tag": "none",
                    "entries": [],
                    "checked": [],
                    "rows": [],
                    "more": 0
                }];
        }

        // What a card shows, and that its menu has no "Delete checked items".
        function test_cards(data) {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", data.entries);
            for (const title of data.checked)
                testData.checkEntry(list, title);
            const stack = openSpace(space);
            const card = named(stack.currentItem, "itemListCard");
            const block = named(card, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", data.rows.length);
            compare(shownRows(block), data.rows);
            compare(named(block, "moreEntries").visible, data.more > 0);
            if (data.more > 0)
                compare(named(block, "moreEntries").text, "+ " + data.more + " more");
            compare(named(block, "noEntries").visible, data.entries.length === 0);
            compare(named(block, "showCheckedButton").visible, false);
            compare(named(block, "addEntryButton").visible, true);

            const actions = named(card, "cardListActions");
            compare(actions.deleteCheckedEntry.shown, false);
            openMenu(actions);
            compare(menuTexts(actions.menu), ["Edit", "Delete"]);
            keyClick(Qt.Key_Escape);
            tryCompare(actions.menu, "visible", false);
        }

        // A tap on an entry of a card toggles it without opening the list; the rest of the card opens it.
        function test_tappingACardsEntryTogglesIt() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread"]);
            const stack = openSpace(space);
            const card = named(stack.currentItem, "itemListCard");
            const block = named(card, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", 2);
            mouseClick(row(block, "Milk"));
            tryVerify(() => storedEntries(list).join() === ["Milk ✓", "Bread"].join());
            tryCompare(block.entriesModel.rows, "count", 1);
            compare(stack.depth, 1);
            mouseClick(card, card.width - 20, card.height - 8);
            tryCompare(stack, "depth", 2);
            compare(stack.currentItem.objectName, "ItemListScreen");
        }

        function test_detailScreenShowsCheckedEntriesOnRequest() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["a", "b", "c", "d"]);
            testData.checkEntry(list, "b");
            testData.advanceClock(5);
            testData.checkEntry(list, "d");
            testData.advanceClock(5);
            const stack = openList(list);
            const block = named(stack.currentItem, "itemListEntries");
            const showMore = named(block, "showCheckedButton");
            tryCompare(showMore, "text", "Show 2 more");
            compare(shownRows(block), ["a", "c"]);
            compare(named(block, "moreEntries").visible, false);

            // Checking one more while the checked ones are hidden: it leaves the rows, the count grows.
            mouseClick(row(block, "c"));
            tryCompare(showMore, "text", "Show 3 more");
            compare(shownRows(block), ["a"]);

            mouseClick(showMore);
            tryCompare(showMore, "visible", false);
            // The new rows are laid out before one of them is clicked.
            tryVerify(() => !isPolishScheduled(block));
            compare(shownRows(block), ["a", "c ✓", "d ✓", "b ✓"]);

            // Unchecking brings it back among the unchecked, in stored order; the choice stays.
            mouseClick(row(block, "d"));
            tryVerify(() => storedEntries(list).join() === "a,b ✓,c ✓,d", 3000, storedEntries(list).join());
            tryVerify(() => shownRows(block).join() === ["a", "d", "c ✓", "b ✓"].join(), 3000, shownRows(block).join());
            compare(showMore.visible, false);
        }

        function test_deleteCheckedItemsOnTheDetailScreen() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["a", "b"]);
            const stack = openList(list);
            const actions = named(stack.currentItem, "itemActions");
            openMenu(actions);
            compare(menuTexts(actions.menu), ["Edit", "Delete checked items", "Delete"]);
            compare(actions.deleteCheckedEntry.enabled, false);
            keyClick(Qt.Key_Escape);
            tryCompare(actions.menu, "visible", false);

            testData.checkEntry(list, "a");
            tryCompare(actions.deleteCheckedEntry, "enabled", true);
            openMenu(actions);
            mouseClick(actions.deleteCheckedEntry);
            const dialog = named(actions, "confirmDeleteChecked");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Delete checked items?");
            mouseClick(named(dialog.footer, "confirmDeleteButton"));
            tryVerify(() => storedEntries(list).join() === "b");
            compare(stack.depth, 2);
        }

        function test_emptyListOnTheDetailScreen() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Packing");
            const stack = openList(list);
            const block = named(stack.currentItem, "itemListEntries");
            compare(named(block, "noEntries").visible, true);
            compare(named(block, "noEntries").text, "No items yet");
            compare(named(block, "addEntryButton").visible, true);
            compare(named(block, "addEntryButton").text, "Add item");
        }

        // Blank texts add nothing, padded ones are trimmed, Shift+Enter keeps the dialog for the next.
        function test_addingEntries() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping");
            const stack = openList(list);
            const block = named(stack.currentItem, "itemListEntries");

            mouseClick(named(block, "addEntryButton"));
            const dialog = block.addDialog;
            const field = named(dialog.contentItem, "entryField");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Add item");
            compare(field.placeholderText, "e.g. Bread");
            tryVerify(() => field.activeFocus, 2000, "the field takes the focus");
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);

            // "Add" gives the text as typed; the list trims it.
            mouseClick(named(block, "addEntryButton"));
            tryCompare(dialog, "opened", true);
            tryVerify(() => field.activeFocus);
            compare(field.text, "");
            field.text = "  Bread  ";
            mouseClick(named(dialog.footer, "confirmAddEntryButton"));
            tryCompare(dialog, "visible", false);
            tryVerify(() => storedEntries(list).join() === "Bread");

            // Shift+Enter adds and stays, with the field empty and focused; Enter adds and closes.
            mouseClick(named(block, "addEntryButton"));
            tryCompare(dialog, "opened", true);
            tryVerify(() => field.activeFocus);
            type("Eggs");
            keyClick(Qt.Key_Return, Qt.ShiftModifier);
            compare(dialog.opened, true);
            compare(field.text, "");
            verify(field.activeFocus);
            keyClick(Qt.Key_Space);
            type("Milk");
            keyClick(Qt.Key_Enter, Qt.ShiftModifier);
            type("Jam");
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);
            tryVerify(() => storedEntries(list).join() === ["Bread", "Eggs", "Milk", "Jam"].join(), 3000,
                      storedEntries(list).join());
            tryVerify(() => shownRows(block).join() === ["Bread", "Eggs", "Milk", "Jam"].join());

            // "Cancel" adds nothing: a later entry is the only one to arrive.
            mouseClick(named(block, "addEntryButton"));
            tryCompare(dialog, "opened", true);
            field.text = "Never";
            mouseClick(named(dialog.footer, "cancelEntryButton"));
            tryCompare(dialog, "visible", false);
            verify(block.entriesModel.add("Tea"));
            tryVerify(() => storedEntries(list).length === 5);
            compare(storedEntries(list), ["Bread", "Eggs", "Milk", "Jam", "Tea"]);
        }

        // A swipe towards the start deletes its entry, even when the list reloads while the finger
        // is down and the row moves to another place.
        function test_swipeDeletesItsEntryAcrossAReload() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread", "Eggs"]);
            const stack = openList(list);
            const block = named(stack.currentItem, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", 3);
            const swiped = row(block, "Eggs");
            const y = swiped.height / 2;
            let x = swiped.width - 10;
            mousePress(swiped, x, y);
            for (let i = 0; i < 5; ++i) {
                x -= 20;
                mouseMove(swiped, x, y);
            }
            verify(swiped.swipe.position < 0, "the swipe is under way: " + swiped.swipe.position);
            compare(named(swiped, "entryDeleteBackground").visible, true);

            // Elsewhere, "Milk" is checked: the rows reload and "Eggs" moves up a place.
            testData.checkEntry(list, "Milk");
            tryVerify(() => shownRows(block).join() === ["Bread", "Eggs"].join());
            compare(row(block, "Eggs"), swiped);

            for (let i = 0; i < 20; ++i) {
                x -= 30;
                mouseMove(swiped, x, y);
            }
            mouseRelease(swiped, x, y);
            tryVerify(() => storedEntries(list).join() === ["Milk ✓", "Bread"].join());
            tryVerify(() => shownRows(block).join() === "Bread");
        }

        // A focused row toggles with Space and goes with Delete; Up and Down move between rows.
        function test_entryRowsByKeyboard() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread"]);
            const stack = openList(list);
            const block = named(stack.currentItem, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", 2);
            const milk = row(block, "Milk");
            milk.forceActiveFocus(Qt.TabFocusReason);
            compare(milk.Accessible.role, Accessible.CheckBox);
            compare(milk.Accessible.name, "Milk");
            keyClick(Qt.Key_Down);
            verify(row(block, "Bread").activeFocus, "Down moves to the next row");
            keyClick(Qt.Key_Space);
            tryVerify(() => storedEntries(list).join() === ["Milk", "Bread ✓"].join());
            // Checked entries are hidden here: the checked row goes and the focus stays in the rows.
            tryVerify(() => shownRows(block).join() === "Milk");
            tryVerify(() => milk.activeFocus, 2000, "the row left takes the focus");
            keyClick(Qt.Key_Delete);
            tryVerify(() => storedEntries(list).join() === "Bread ✓");
            // The last row gone, "Add item" has the focus.
            tryVerify(() => named(block, "addEntryButton").activeFocus, 2000, "Add item takes the focus");
        }

        // "Edit" on the detail screen opens the form filled with the list; Save needs a title, then
        // stores it and closes, and the screen shows the new title.
        function test_editingFromTheDetailScreen() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk"]);
            testData.editItem(list, {
                                  "description": "For **Saturday**"
                              });
            const stack = openList(list);
            const actions = named(stack.currentItem, "itemActions");
            openMenu(actions);
            mouseClick(actions.editEntry);
            tryCompare(stack, "depth", 3);
            tryCompare(stack, "busy", false);
            const form = stack.currentItem;
            compare(form.objectName, "itemListFormScreen");
            compare(named(form, "formTitle").text, "Edit List");
            const title = named(form, "titleField");
            compare(title.text, "Shopping");
            tryVerify(() => title.activeFocus, 2000, "the title field takes the focus");
            compare(named(form, "descriptionField").text, "For **Saturday**");

            title.selectAll();
            keyClick(Qt.Key_Space);
            mouseClick(named(form, "saveButton"));
            compare(named(form, "titleError").text, "Title is required");
            compare(named(form, "titleError").visible, true);
            compare(stack.depth, 3);

            mouseClick(title);
            type("Weekend");
            compare(named(form, "titleError").visible, false);
            mouseClick(named(form, "saveButton"));
            tryCompare(stack, "depth", 2);
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Weekend");
            compare(storedEntries(list), ["Milk"]);
        }

        // The card's "Edit" opens the same form over the space screen; a new list's form is "Create List".
        function test_formsFromTheSpaceScreen() {
            const space = testData.createSpace("Home", "HOME");
            testData.createList(space, "Shopping", ["Milk"]);
            const stack = openSpace(space);
            const actions = named(named(stack.currentItem, "itemListCard"), "cardListActions");
            openMenu(actions);
            mouseClick(actions.editEntry);
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            compare(named(stack.currentItem, "formTitle").text, "Edit List");
            keyClick(Qt.Key_Escape);
            tryCompare(stack, "depth", 1);

            const form = named(stack.currentItem, "itemForms").open(stack, "ItemListFormScreen", {
                                                                        "spaceId": space
                                                                    });
            tryCompare(stack, "busy", false);
            compare(named(form, "formTitle").text, "Create List");
            compare(named(form, "titleField").text, "");
            tryVerify(() => named(form, "titleField").activeFocus);
            type("Packing");
            keyClick(Qt.Key_Return);
            tryCompare(stack, "depth", 1);
            tryCompare(named(stack.currentItem, "itemCards"), "count", 2);
        }

        // The list form by keyboard alone, with a reminder: "Around due date" is not offered and
        // the title hint speaks of shopping. Saving stores the reminder, editing keeps it, and
        // removing it stores none.
        function test_listFormWithAReminderByKeyboard() {
            const space = testData.createSpace("Home", "HOME");
            testData.createList(space, "Packing");
            const stack = openSpace(space);
            let form = named(stack.currentItem, "itemForms").open(stack, "ItemListFormScreen", {
                                                                      "spaceId": space
                                                                  });
            tryCompare(stack, "busy", false);
            tryVerify(() => named(form, "titleField").activeFocus);
            type("Shopping");
            tabTo(named(form, "descriptionEditor"));
            type("Saturday");

            tabTo(named(form, "addReminderButton"));
            keyClick(Qt.Key_Space);
            const dialog = findChild(form, "reminderDialog");
            tryCompare(dialog, "opened", true);
            compare(dialog.model.kind, ReminderDialogModel.Daily);
            compare(named(dialog.contentItem, "reminderKind2").visible, false);
            tabTo(named(dialog.contentItem, "reminderKind1"));
            keyClick(Qt.Key_Space);
            compare(dialog.model.kind, ReminderDialogModel.Weekly);
            // Monday is chosen at first; add Saturday.
            tabTo(named(dialog.contentItem, "reminderWeekday5"));
            keyClick(Qt.Key_Space);
            const label = named(dialog.contentItem, "reminderLabelField");
            tabTo(label);
            compare(label.placeholderText, "e.g. It's shopping o'clock");
            type("Shop");
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);
            compare(named(form, "reminderSummary").text, 'Weekly on Mon, Sat at 09:00 · "Shop"');
            tryVerify(() => named(form, "editReminderButton").activeFocus, 2000, "the reminder box has the focus");

            // Round to the title, where Enter saves.
            tabTo(named(form, "titleField"));
            keyClick(Qt.Key_Return);
            tryCompare(stack, "depth", 1);
            tryCompare(named(stack.currentItem, "itemCards"), "count", 2);
            const list = testData.listIds(space).find(id => testData.storedRow(id).title === "Shopping");
            verify(list);
            const weekly = '{"type":"weekly","hour":9,"minute":0,"label":"Shop","weekdays":["monday","saturday"]}';
            compare(testData.storedRow(list).description, "Saturday");
            compare(testData.storedRow(list).details.reminder, weekly);

            // Editing shows the reminder and keeps it.
            const forms = named(stack.currentItem, "itemForms");
            form = forms.open(stack, "ItemListFormScreen", {
                                  "spaceId": space,
                                  "list": testData.itemHandle(list)
                              });
            tryCompare(stack, "busy", false);
            compare(named(form, "reminderSummary").text, 'Weekly on Mon, Sat at 09:00 · "Shop"');
            tryVerify(() => named(form, "titleField").activeFocus);
            type(" list");
            keyClick(Qt.Key_Return);
            tryCompare(stack, "depth", 1);
            compare(testData.storedRow(list).title, "Shopping list");
            compare(testData.storedRow(list).details.reminder, weekly);

            // Removing it hands the focus to "Add reminder"; the list is saved without one.
            form = forms.open(stack, "ItemListFormScreen", {
                                  "spaceId": space,
                                  "list": testData.itemHandle(list)
                              });
            tryCompare(stack, "busy", false);
            tryVerify(() => named(form, "titleField").activeFocus);
            tabTo(named(form, "removeReminderButton"));
            keyClick(Qt.Key_Space);
            verify(named(form, "addReminderButton").activeFocus);
            tabTo(named(form, "saveButton"));
            keyClick(Qt.Key_Space);
            tryCompare(stack, "depth", 1);
            verify(!testData.storedRow(list).details.reminder);
        }
    }
}
