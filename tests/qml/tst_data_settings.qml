import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// Settings > Your data, driven by the keyboard alone: export into a folder, import that folder back
// through the summary, back up.
Item {
    id: root
    width: 900
    height: 800

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            initialItem: DataSettingsScreen {}
        }
    }

    TestCase {
        name: "DataSettings"
        when: windowShown

        function init() {
            testData.reset();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i]);
        }

        function focused() {
            return root.Window.activeFocusItem;
        }

        // The focus moves when a popup opens or closes, a little after the key that caused it.
        function expectFocus(name) {
            tryVerify(() => focused() && focused().objectName === name, 5000,
                      "focus on " + name + ", not " + (focused() ? focused().objectName : "nothing"));
        }

        function test_exportImportAndBackUpByKeyboard() {
            const space = testData.createSpace("Alpha", "ALP");
            testData.createTask(space, "Water the plants");
            const stack = createTemporaryObject(stackComponent, root);
            const screen = stack.currentItem;
            tryCompare(stack, "busy", false);
            const model = screen.model;
            tryVerify(() => model.documentsFolder.length > 0);

            // The screen opens on "Export…"; Enter asks for the folder, Enter exports there.
            expectFocus("exportRow");
            keyClick(Qt.Key_Return);
            const folderDialog = named(screen, "exportFolderDialog");
            tryCompare(folderDialog, "opened", true);
            expectFocus("pathField");
            keyClick(Qt.Key_Return);
            tryCompare(model, "busy", false);
            tryVerify(() => model.message.startsWith("Exported 1 item from 1 space to "), 5000, model.message);
            verify(!model.failed);

            // Tab past the space choice to "Import…", then read the folder just written.
            expectFocus("exportRow");
            keyClick(Qt.Key_Tab);
            expectFocus("importTargetBox");
            keyClick(Qt.Key_Tab);
            expectFocus("importRow");
            keyClick(Qt.Key_Space);
            tryCompare(named(screen, "importDialog"), "opened", true);
            typeText(model.documentsFolder + "/orvanti-export");
            keyClick(Qt.Key_Return);

            // The summary comes first; nothing is written until "Import", where the focus starts.
            const summary = named(screen, "importSummaryDialog");
            tryCompare(summary, "opened", true);
            compare(model.summaryLines, ["1 task and 0 lists into Alpha (ALP); 1 of them update items imported before"]);
            expectFocus("confirmImportButton");
            keyClick(Qt.Key_Return);
            tryCompare(summary, "opened", false);
            tryVerify(() => model.message === "Imported 1 item into Alpha", 5000, model.message);
            compare(testData.taskIds(space).length, 1);

            // "Back up now…" proposes a dated file in the documents folder; Enter writes and checks it.
            expectFocus("importRow");
            keyClick(Qt.Key_Tab);
            expectFocus("backUpRow");
            keyClick(Qt.Key_Return);
            tryCompare(named(screen, "backupDialog"), "opened", true);
            keyClick(Qt.Key_Return);
            tryVerify(() => model.message.startsWith("Backed up to " + model.documentsFolder + "/orvanti-backup-"), 5000,
                      model.message);
            verify(model.message.endsWith("(checked: intact)"));
        }
    }
}
