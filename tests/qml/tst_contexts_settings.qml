import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 700
    height: 800

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            initialItem: ContextsSettingsScreen {}
        }
    }

    TestCase {
        name: "ContextsSettings"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testData.reset();
        }

        function openScreen() {
            const stack = createTemporaryObject(stackComponent, root);
            verify(stack);
            const screen = stack.currentItem;
            tryCompare(screen.model, "status", LoadState.Shown);
            waitForRendering(stack);
            return stack;
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        // A stack ignores clicks while a page slides in or out.
        function settle(stack) {
            tryCompare(stack, "busy", false);
        }

        function row(stack, index) {
            return named(stack.currentItem, "contextRow" + index);
        }

        function test_spaceCounts() {
            const a = testData.createSpace("Alpha", "ALP");
            const b = testData.createSpace("Beta", "BET");
            const c = testData.createSpace("Gamma", "GAM");
            testData.createContext("One", [a]);
            testData.createContext("None", []);
            testData.createContext("Three", [a, b, c]);
            const stack = openScreen();
            tryCompare(named(row(stack, 0), "contextCount"), "text", "1 space");
            tryCompare(named(row(stack, 1), "contextCount"), "text", "0 spaces");
            tryCompare(named(row(stack, 2), "contextCount"), "text", "3 spaces");
        }

        function test_duplicateOpensACopyWithTheSameSpaces() {
            const a = testData.createSpace("Alpha", "ALP");
            const b = testData.createSpace("Beta", "BET");
            testData.createSpace("Gamma", "GAM");
            const work = testData.createContext("Work", [a, b]);
            const stack = openScreen();
            // The list can first show the context without its spaces (a value kept from before the
            // seeding finished) while it reloads, and its rows are made anew when the reload
            // arrives: duplicate the row once it has its spaces.
            tryVerify(() => {
                const first = findChild(stack.currentItem, "contextRow0");
                return first !== null && findChild(first, "contextCount").text === "2 spaces";
            }, 5000, "the row shows its two spaces");
            mouseClick(named(row(stack, 0), "duplicateButton"));
            settle(stack);
            const form = stack.currentItem;
            compare(form.objectName, "contextFormScreen");
            compare(named(form, "formTitle").text, "New Context");
            tryCompare(named(form, "contextNameField"), "text", "Work copy");
            // The copied choice of spaces arrives with the form's own read of the spaces.
            tryVerify(() => findChild(form, "spaceCheck2") !== null);
            tryVerify(() => named(form, "spaceCheck0").checked && named(form, "spaceCheck1").checked);
            verify(!named(form, "spaceCheck2").checked);

            mouseClick(named(form, "saveButton"));
            tryCompare(stack, "depth", 1);
            const contexts = testData.storedContexts();
            compare(contexts.length, 2);
            compare(contexts[0].id, work);
            compare(contexts[0].name, "Work");
            compare(contexts[1].name, "Work copy");
            compare(contexts[1].spaceIds, [a, b]);
            compare(contexts[0].spaceIds, [a, b]);
        }

        // A row can show a context's spaces from a moment before they changed: the copy and the edit
        // start from the spaces stored when the form opens.
        function test_copyAndEditStartFromTheStoredSpaces_data() {
            return [{
                    "tag": "duplicate",
                    "button": "duplicateButton",
                    "title": "New Context"
                }, {
                    "tag": "edit",
                    "button": "editButton",
                    "title": "Edit Context"
                }];
        }

        function test_copyAndEditStartFromTheStoredSpaces(data) {
            const a = testData.createSpace("Alpha", "ALP");
            const b = testData.createSpace("Beta", "BET");
            const c = testData.createSpace("Gamma", "GAM");
            const work = testData.createContext("Work", [a, b]);
            const stack = openScreen();
            tryVerify(() => {
                const first = findChild(stack.currentItem, "contextRow0");
                return first !== null && findChild(first, "contextCount").text === "2 spaces";
            }, 5000, "the row shows its two spaces");
            testData.storeContextSpacesQuietly(work, [c]);
            compare(findChild(row(stack, 0), "contextCount").text, "2 spaces", "the row still shows the old spaces");
            mouseClick(named(row(stack, 0), data.button));
            settle(stack);
            const form = stack.currentItem;
            compare(named(form, "formTitle").text, data.title);
            tryVerify(() => findChild(form, "spaceCheck2") !== null);
            tryVerify(() => named(form, "spaceCheck2").checked, 5000, "the stored space is chosen");
            verify(!named(form, "spaceCheck0").checked);
            verify(!named(form, "spaceCheck1").checked);
        }

        function test_blankNameIsRequired() {
            const stack = createTemporaryObject(stackComponent, root);
            tryCompare(stack.currentItem.model, "status", LoadState.Empty);
            mouseClick(named(stack.currentItem, "addContextButton"));
            settle(stack);
            const form = stack.currentItem;
            compare(form.objectName, "contextFormScreen");
            const field = named(form, "contextNameField");
            mouseClick(field);
            keyClick(" ");
            keyClick(" ");
            mouseClick(named(form, "saveButton"));
            compare(named(form, "contextNameError").text, "Name is required");
            compare(stack.depth, 2, "the form stays open");
            compare(testData.storedContexts().length, 0);
            mouseClick(field);
            keyClick("a");
            compare(named(form, "contextNameError").text, "", "typing takes the message away");
        }

        function test_deletingTheActiveContextGoesBackHome() {
            const other = testData.createContext("Other", []);
            const work = testData.createContext("Work", []);
            testData.setActiveContextId("ctx:" + work);
            const stack = openScreen();

            mouseClick(named(row(stack, 0), "deleteButton"));
            const dialog = named(stack.currentItem, "deleteContextDialog");
            tryCompare(dialog, "opened", true);
            compare(named(dialog, "confirmDeleteText").text, "Delete \"Other\"? This cannot be undone.");
            mouseClick(named(dialog, "confirmDeleteButton"));
            tryCompare(stack.currentItem.model.contexts, "length", 1);
            compare(testData.activeContextId(), "ctx:" + work, "another context's deletion leaves it");

            tryCompare(dialog, "visible", false);
            mouseClick(named(row(stack, 0), "deleteButton"));
            tryCompare(dialog, "opened", true);
            mouseClick(named(dialog, "confirmDeleteButton"));
            tryCompare(stack.currentItem.model, "status", LoadState.Empty);
            compare(testData.activeContextId(), "home");
            compare(testData.storedContexts().length, 0);
        }
    }
}
