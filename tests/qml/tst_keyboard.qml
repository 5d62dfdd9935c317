import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// The whole window driven by key events only, as a user without a mouse goes through it; each step
// checks where the focus is.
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
        id: test
        name: "Keyboard"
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

        function focused() {
            return root.Window.activeFocusItem;
        }

        function within(item, ancestor) {
            for (let i = item; i; i = i.parent) {
                if (i === ancestor)
                    return true;
            }
            return false;
        }

        // Presses Tab (or Backtab) until `item` has the focus; fails after `limit` presses.
        function tabTo(item, backwards, limit) {
            for (let i = 0; i < (limit || 40); ++i) {
                if (item.activeFocus)
                    return;
                keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier);
            }
            verify(item.activeFocus, "Tab reached " + item.objectName + "; the focus is on " + focused());
        }

        function settle(stack) {
            tryCompare(stack, "busy", false);
        }

        function typeText(text) {
            for (const ch of text)
                keyClick(ch);
        }

        function openWindow() {
            const stack = createTemporaryObject(windowComponent, root);
            verify(stack);
            waitForRendering(stack);
            return stack;
        }

        function test_everyScreenFromTheKeyboard() {
            const garden = testData.createSpace("Garden", "GARD");
            testData.createTask(garden, "A task");
            const stack = openWindow();
            const sidebar = named(stack, "sidebar");
            const content = named(stack, "contentNavigator");
            const fence = named(stack, "contentFence");
            tryVerify(() => findChild(sidebar, "spaceRow_" + garden) !== null);
            const home = named(sidebar, "homeEntry");
            const row = named(sidebar, "spaceRow_" + garden);

            // The first Tab lands on Search, at the top; the next ones follow the sidebar's reading order.
            keyClick(Qt.Key_Tab);
            verify(named(sidebar, "searchEntry").activeFocus, "the focus is on " + focused());
            keyClick(Qt.Key_Down);
            verify(home.activeFocus, "Down goes on to Home, not " + focused());
            keyClick(Qt.Key_Down);
            verify(named(sidebar, "spacesSectionHeader").activeFocus, "Down goes on to the next row");
            keyClick(Qt.Key_Tab);
            verify(named(sidebar, "addSpaceButton").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(row.activeFocus);

            // Open the space.
            keyClick(Qt.Key_Return);
            tryCompare(content, "depth", 2);
            settle(content);
            const spaceScreen = content.currentItem;
            compare(spaceScreen.objectName, "spaceScreen");
            tryVerify(() => spaceScreen.activeFocus, 2000, "the space screen has the focus");

            // Tab goes on inside the screen, to its card, not back to the sidebar. Open the item
            // from its card; Escape comes back to the card.
            const card = named(spaceScreen, "taskCard");
            keyClick(Qt.Key_Tab);
            verify(card.activeFocus, "Tab goes to the card, not " + focused());
            keyClick(Qt.Key_Return);
            tryCompare(content, "depth", 3);
            settle(content);
            compare(content.currentItem.objectName, "TaskScreen");
            tryVerify(() => content.currentItem.activeFocus, 2000, "the item screen has the focus");
            keyClick(Qt.Key_Escape);
            tryCompare(content, "depth", 2);
            settle(content);
            tryVerify(() => card.activeFocus, 2000, "the focus is back on the card, not on " + focused());

            // Tab goes round inside the content area and never reaches the sidebar.
            for (let i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab);
                verify(within(focused(), fence), "Tab " + i + " left the content for " + focused());
            }
            for (let i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier);
                verify(within(focused(), fence), "Backtab " + i + " left the content for " + focused());
            }

            // Escape goes back home; F6 goes to the sidebar's highlighted row.
            keyClick(Qt.Key_Escape);
            tryCompare(content, "depth", 1);
            settle(content);
            tryVerify(() => within(focused(), fence), 2000, "the home screen has the focus");
            keyClick(Qt.Key_F6);
            verify(row.activeFocus, "F6 goes to the highlighted space, not " + focused());

            // Contexts: expand Settings, open the entry, add a context through its form.
            const settings = named(sidebar, "settingsSectionHeader");
            tabTo(settings);
            verify(!named(sidebar, "contextsEntry").visible);
            keyClick(Qt.Key_Space);
            const contextsEntry = named(sidebar, "contextsEntry");
            verify(contextsEntry.visible);
            keyClick(Qt.Key_Tab);
            verify(contextsEntry.activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(content, "depth", 2);
            settle(content);
            const contexts = content.currentItem;
            compare(contexts.objectName, "contextsSettingsScreen");
            tryVerify(() => contexts.activeFocus);
            const add = named(contexts, "addContextButton");
            tabTo(add);
            keyClick(Qt.Key_Return);
            tryCompare(content, "depth", 3);
            settle(content);
            const form = content.currentItem;
            compare(form.objectName, "contextFormScreen");
            tryVerify(() => named(form, "contextNameField").activeFocus, 2000, "the name field has the focus");
            typeText("Evenings");
            keyClick(Qt.Key_Return);
            const check = named(form, "spaceCheck0");
            verify(check.activeFocus, "Enter goes on to the first space");
            keyClick(Qt.Key_Space);
            tryVerify(() => named(form, "spaceCheck0").checked);
            tryVerify(() => named(form, "spaceCheck0").activeFocus, 2000, "the focus stays on the row, not " + focused());
            tabTo(named(form, "saveButton"), true);
            keyClick(Qt.Key_Return);
            tryCompare(content, "depth", 2);
            settle(content);
            tryVerify(() => add.activeFocus, 2000, "the focus is back on the add button, not on " + focused());
            const stored = testData.storedContexts();
            compare(stored.length, 1);
            compare(stored[0].name, "Evenings");
            compare(stored[0].spaceIds, [garden]);

            // A new space through the form sheet, which takes the focus and gives it back.
            keyClick(Qt.Key_F6);
            const addSpace = named(sidebar, "addSpaceButton");
            tabTo(addSpace, true);
            keyClick(Qt.Key_Return);
            const sheet = named(sidebar, "modalSheet");
            tryCompare(sheet, "opened", true);
            const nameField = named(sheet.screen, "nameField");
            tryVerify(() => nameField.activeFocus, 2000, "the name field has the focus, not " + focused());
            typeText("Work");
            // Tab stays inside the sheet.
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab);
                verify(within(focused(), sheet.contentItem), "Tab " + i + " left the sheet for " + focused());
            }
            tabTo(named(sheet.screen, "saveButton"), true, 80);
            keyClick(Qt.Key_Return);
            tryCompare(sheet, "visible", false);
            tryVerify(() => addSpace.activeFocus, 2000, "the focus is back on Add Space, not on " + focused());
            compare(testData.storedSpaces().length, 2);

            // Home again.
            tabTo(home, true);
            keyClick(Qt.Key_Return);
            tryCompare(content, "depth", 1);
            verify(home.activeFocus);
            tryVerify(() => home.highlighted);
        }

        // Tab and Backtab go round inside the sidebar as they do inside the content area: past
        // "About" to the first entry and back.
        function test_aTabFromAboutWrapsInsideTheSidebar() {
            const garden = testData.createSpace("Garden", "GARD");
            testData.createTask(garden, "A task");
            const stack = openWindow();
            const sidebar = named(stack, "sidebar");
            tryVerify(() => findChild(sidebar, "spaceRow_" + garden) !== null);
            const about = named(sidebar, "aboutButton");
            const first = named(sidebar, "searchEntry");
            tabTo(about);
            keyClick(Qt.Key_Tab);
            verify(first.activeFocus, "Tab from About goes to the sidebar's first entry, not " + focused());
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(about.activeFocus, "Backtab from the first entry goes to About, not " + focused());
            for (let i = 0; i < 16; ++i) {
                keyClick(Qt.Key_Tab, i % 3 === 2 ? Qt.ShiftModifier : Qt.NoModifier);
                verify(within(focused(), sidebar), "Tab " + i + " left the sidebar for " + focused());
            }
        }

        function test_escapeClosesTheSheetAndTheAboutDialog() {
            const stack = openWindow();
            const sidebar = named(stack, "sidebar");
            const about = named(sidebar, "aboutButton");
            tabTo(about);
            keyClick(Qt.Key_Space);
            const dialog = named(sidebar, "aboutDialog");
            tryCompare(dialog, "opened", true);
            tryVerify(() => named(dialog, "aboutWebsiteLink").activeFocus, 2000, "the link has the focus");
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            tryVerify(() => about.activeFocus, 2000, "the focus is back on About, not " + focused());

            const addSpace = named(sidebar, "addSpaceButton");
            tabTo(addSpace, true);
            keyClick(Qt.Key_Return);
            const sheet = named(sidebar, "modalSheet");
            tryCompare(sheet, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            tryVerify(() => addSpace.activeFocus);
            compare(testData.storedSpaces().length, 0);
        }

        // As in the app's window, the home screen's list holds the focus at start: Tab goes on
        // inside the content area, to the first card, and F6 goes to the sidebar.
        function test_firstTabFromTheHomeListStaysInTheContent() {
            const garden = testData.createSpace("Garden", "GARD");
            testData.createTask(garden, "A task");
            const stack = openWindow();
            const content = named(stack, "contentNavigator");
            content.currentItem.forceActiveFocus();
            const cards = named(content.currentItem, "itemCards");
            tryCompare(cards, "count", 1);
            verify(within(focused(), named(content.currentItem, "homeItemList")), "the home list has the focus, not " + focused());
            keyClick(Qt.Key_Tab);
            verify(cards.itemAtIndex(0).activeFocus, "Tab goes to the first card, not " + focused());
            keyClick(Qt.Key_F6);
            verify(named(stack, "homeEntry").activeFocus, "F6 goes to Home in the sidebar, not " + focused());
        }

        // A card deleted from the keyboard (its menu, "Delete", the dialog's "Delete") hands the focus
        // to the card that took its place, else to the one before it, else to the add button; the
        // next Tab stays in the content area.
        function test_deletingACardKeepsTheFocusInTheList_data() {
            return [{
                    "tag": "first of three",
                    "count": 3,
                    "index": 0
                }, {
                    "tag": "last of three",
                    "count": 3,
                    "index": 2
                }, {
                    "tag": "the only one",
                    "count": 1,
                    "index": 0
                }];
        }

        function test_deletingACardKeepsTheFocusInTheList(data) {
            const garden = testData.createSpace("Garden", "GARD");
            for (let i = 0; i < data.count; ++i)
                testData.createTask(garden, "Task " + i);
            const stack = openWindow();
            const sidebar = named(stack, "sidebar");
            const content = named(stack, "contentNavigator");
            const fence = named(stack, "contentFence");
            tryVerify(() => findChild(sidebar, "spaceRow_" + garden) !== null);
            sidebar.openSpace(garden, "Garden");
            tryCompare(content, "depth", 2);
            settle(content);
            const screen = content.currentItem;
            const cards = named(screen, "itemCards");
            tryCompare(cards, "count", data.count);
            const titles = [];
            for (let i = 0; i < data.count; ++i)
                titles.push(named(cards.itemAtIndex(i), "cardTitle").text);

            const card = cards.itemAtIndex(data.index);
            const menuButton = named(card, "taskMenuButton");
            menuButton.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            const menu = named(card, "taskMenu");
            tryCompare(menu, "opened", true);
            const entry = named(card, "deleteTaskEntry");
            for (let i = 0; i < 6 && !entry.activeFocus; ++i)
                keyClick(Qt.Key_Down);
            verify(entry.activeFocus, "Down reaches Delete, not " + focused());
            keyClick(Qt.Key_Return);
            const dialog = named(card, "confirmDeleteTask");
            tryCompare(dialog, "opened", true);
            const confirm = named(dialog, "confirmDeleteButton");
            tabTo(confirm, false, 4);
            keyClick(Qt.Key_Return);
            tryCompare(cards, "count", data.count - 1);

            if (data.count === 1) {
                const add = named(screen, "addItemButton");
                tryVerify(() => add.activeFocus, 2000, "the add button has the focus, not " + focused());
            } else {
                const expected = data.index + 1 < data.count ? titles[data.index + 1] : titles[data.index - 1];
                tryVerify(() => {
                    const f = focused();
                    return f && f.objectName === "taskCard" && named(f, "cardTitle").text === expected;
                }, 2000, "the card " + expected + " has the focus, not " + focused());
            }
            keyClick(Qt.Key_Tab);
            verify(within(focused(), fence), "Tab stays in the content, not " + focused());
        }

        // The home screen's Tab order runs from top to bottom (the cards, the add button, then the
        // filter) and back; Backtab from the add button goes to the last card's last button (cards
        // far below the view do not exist until the view gets there) and shows that card.
        function test_homeTabOrderAndBacktabIntoTheCards() {
            const garden = testData.createSpace("Garden", "GARD");
            for (let i = 0; i < 12; ++i)
                testData.createTask(garden, "Task " + i);
            const stack = openWindow();
            const content = named(stack, "contentNavigator");
            const cards = named(content.currentItem, "itemCards");
            tryCompare(cards, "count", 10);
            const filter = named(content.currentItem, "homeFilterCombo");
            const add = named(content.currentItem, "addItemButton");

            // The focused control is in view and not under the add button, which floats over the
            // list's lower edge.
            function shownClear(what) {
                const item = focused();
                const r = item.mapToItem(cards, 0, 0, item.width, item.height);
                verify(r.y >= 0 && r.y + r.height <= cards.height, what + ": " + item + " is in view (y " + r.y + ")");
                const a = add.mapToItem(cards, 0, 0, add.width, add.height);
                const under = r.x < a.x + a.width && a.x < r.x + r.width && r.y < a.y + a.height && a.y < r.y + r.height;
                verify(!under, what + ": " + item + " is not under the add button");
            }

            tabTo(named(stack, "aboutButton"));
            keyClick(Qt.Key_F6);
            keyClick(Qt.Key_Tab);
            compare(cards.currentIndex, 0);
            verify(cards.currentItem.activeFocus, "F6 and Tab go to the first card, not " + focused());
            for (let i = 1; !add.activeFocus; ++i) {
                verify(i < 60, "Tab reaches the add button");
                shownClear("Tab " + i);
                keyClick(Qt.Key_Tab);
            }
            keyClick(Qt.Key_Tab);
            verify(filter.activeFocus, "the filter follows the add button, not " + focused());

            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(add.activeFocus, "Backtab from the filter goes to the add button, not " + focused());
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            const last = cards.itemAtIndex(9);
            verify(last, "the view moved to the last card");
            verify(within(focused(), last) && focused() !== last, "Backtab goes to the last card's last button, not " + focused());
            shownClear("Backtab into the last card");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(within(focused(), last) && focused() !== last, "Backtab stays on the last card's buttons, not " + focused());
            shownClear("Backtab on the last card");
            // Up from a card's button goes to the card above that one.
            keyClick(Qt.Key_Up);
            verify(cards.itemAtIndex(8).activeFocus, "Up goes to the card above, not " + focused());
            // Space on the add button still starts the add-item flow.
            tabTo(add, false, 20);
            keyClick(Qt.Key_Space);
            const flow = named(content.currentItem, "addItemFlow");
            tryVerify(() => flow.kindSheet.opened || flow.spaceSheet.opened, 2000, "Space opened a sheet");
        }
    }
}
