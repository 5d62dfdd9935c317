import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// One-tap changes taken back from the shell's toast and with Ctrl+Z, in the window as the app has it.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: shellComponent
        AppShell {
            anchors.fill: parent
        }
    }

    ItemScreens {
        id: screens
    }

    TestCase {
        name: "Undo"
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

        function storedEntries(listId) {
            return testData.entries(listId).map(e => e.title + (e.checked ? " ✓" : ""));
        }

        // A swipe deletes "Bread"; the toast says so, and its "Undo" puts it back in its place.
        function test_undoBringsASwipedEntryBackInItsPlace() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread", "Eggs"]);
            const shell = createTemporaryObject(shellComponent, root);
            const content = named(shell, "contentNavigator");
            screens.open(content, "ItemListScreen", testData.itemHandle(list));
            tryCompare(content, "busy", false);
            const block = named(content.currentItem, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", 3);
            const before = testData.entries(list);

            const swiped = named(block, "entryRow_Bread");
            const y = swiped.height / 2;
            let x = swiped.width - 10;
            mousePress(swiped, x, y);
            for (let i = 0; i < 20; ++i) {
                x -= 30;
                mouseMove(swiped, x, y);
            }
            mouseRelease(swiped, x, y);
            tryVerify(() => storedEntries(list).join() === "Milk,Eggs");

            const toast = named(shell, "undoToast");
            tryCompare(toast, "opened", true);
            compare(named(toast.contentItem, "undoToastText").text, "Deleted \"Bread\"");
            const undo = named(toast.contentItem, "undoButton");
            verify(undo.visible);
            mouseClick(undo);
            tryVerify(() => storedEntries(list).join() === "Milk,Bread,Eggs", 5000, storedEntries(list).join());
            compare(JSON.stringify(testData.entries(list)), JSON.stringify(before), "the same id, time and place");
            tryVerify(() => findChild(block, "entryRow_Bread") !== null, 5000, "the row shows again");
        }

        // By keyboard alone: Delete on a focused entry, F6 to the toast's "Undo", Space; the entry is
        // back and the focus returns to the list. Escape leaves the toast the same way.
        function test_theKeyboardReachesUndoWithF6() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread", "Eggs"]);
            const shell = createTemporaryObject(shellComponent, root);
            const content = named(shell, "contentNavigator");
            screens.open(content, "ItemListScreen", testData.itemHandle(list));
            tryCompare(content, "busy", false);
            const block = named(content.currentItem, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", 3);

            named(block, "entryRow_Bread").forceActiveFocus();
            keyClick(Qt.Key_Delete);
            tryVerify(() => storedEntries(list).join() === "Milk,Eggs");
            const toast = named(shell, "undoToast");
            tryCompare(toast, "reachable", true);
            const undo = named(toast.contentItem, "undoButton");
            verify(!undo.activeFocus);

            keyClick(Qt.Key_F6);
            tryCompare(undo, "activeFocus", true);
            keyClick(Qt.Key_Space);
            tryVerify(() => storedEntries(list).join() === "Milk,Bread,Eggs", 5000, storedEntries(list).join());
            tryCompare(named(toast.contentItem, "undoToastText"), "text", "Undone: Deleted \"Bread\"");
            compare(toast.reachable, false);
            verify(named(shell, "contentFence").activeFocus, "the focus is back in the content");

            // Escape from "Undo" closes the toast and changes nothing.
            named(block, "entryRow_Eggs").forceActiveFocus();
            keyClick(Qt.Key_Delete);
            tryVerify(() => storedEntries(list).join() === "Milk,Bread");
            tryCompare(toast, "reachable", true);
            keyClick(Qt.Key_F6);
            tryCompare(undo, "activeFocus", true);
            keyClick(Qt.Key_Escape);
            tryCompare(toast, "opened", false);
            verify(named(shell, "contentFence").activeFocus, "the focus is back in the content");
            compare(storedEntries(list).join(), "Milk,Bread");
        }

        // Ctrl+Z after a log on a goal's card takes the entry back and the card's count follows.
        function test_ctrlZTakesBackAGoalLog() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalBasic", "Stretch");
            const shell = createTemporaryObject(shellComponent, root);
            const card = () => findChild(shell, "goalBasicCard");
            tryVerify(() => card() !== null && card().goalModel.spaceId === space);
            testData.settle();
            mouseClick(named(card(), "primaryButton"));
            tryVerify(() => testData.trackerEntryCount(goal) === 1);
            tryVerify(() => {
                const count = findChild(card(), "countText");
                return count && count.text === "1 time";
            });
            tryCompare(named(shell, "undoToast"), "opened", true);

            keyClick(Qt.Key_Z, Qt.ControlModifier);
            tryVerify(() => testData.trackerEntryCount(goal) === 0, 5000, "the entry is gone");
            tryVerify(() => {
                const count = findChild(card(), "countText");
                return !count || !count.visible || count.text !== "1 time";
            }, 5000, "the card's figures go back");
            tryCompare(named(named(shell, "undoToast").contentItem, "undoToastText"), "text",
                       "Undone: Logged 1 time on Stretch");
        }
    }
}
