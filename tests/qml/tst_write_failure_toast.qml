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

    WriteFailureToast {
        id: toast
    }

    TestCase {
        name: "WriteFailureToast"
        when: windowShown

        function init() {
            testData.refuseWrites(false);
            testData.reset();
            toast.close();
        }

        function cleanup() {
            testData.refuseWrites(false);
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        function storedEntries(listId) {
            return testData.entries(listId).map(e => e.title + (e.checked ? " ✓" : "")).join();
        }

        // A tap that checks an entry meets a file that takes no writes: the window says so at its
        // bottom, without taking the focus, and the card still shows what is stored.
        function test_aFailedWriteShowsTheMessageAndTheCardKeepsWhatIsStored() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread"]);
            const stack = createTemporaryObject(spaceComponent, root, {"spaceId": space});
            tryCompare(named(stack.currentItem, "itemCards"), "count", 1);
            const card = named(stack.currentItem, "itemListCard");
            tryVerify(() => card.cardModel.spaceKnown);
            const block = named(card, "itemListEntries");
            tryCompare(block.entriesModel.rows, "count", 2);

            testData.refuseWrites(true);
            mouseClick(named(block, "entryRow_Milk"));
            const focused = root.Window.activeFocusItem;
            tryCompare(toast, "opened", true);
            const text = named(toast.contentItem, "toastText");
            compare(text.text, "Couldn't save: the file is read-only");
            compare(toast.contentItem.Accessible.role, Accessible.AlertMessage);
            compare(toast.contentItem.Accessible.name, "Couldn't save: the file is read-only");
            verify(toast.y + toast.height > root.height - 100, "near the bottom");
            compare(root.Window.activeFocusItem, focused);
            compare(storedEntries(list), "Milk,Bread");
            tryCompare(block.entriesModel.rows, "count", 2);

            mouseClick(named(toast.contentItem, "toastDismiss"));
            tryCompare(toast, "visible", false);

            // Once the file takes writes again, the same tap stores and shows nothing more.
            testData.refuseWrites(false);
            mouseClick(named(block, "entryRow_Milk"));
            tryVerify(() => storedEntries(list) === "Milk ✓,Bread");
            tryCompare(block.entriesModel.rows, "count", 1);
            verify(!toast.visible);
        }
    }
}
