import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// The reminder host as the window holds it: a clicked reminder's item opens on top of what the shell
// shows, in the content area of the wide layout and over the whole window in the narrow one.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: windowContent

        StackView {
            id: rootStack
            objectName: "rootNavigator"
            anchors.fill: parent
            initialItem: ReminderHost {
                shell: appShell

                AppShell {
                    id: appShell
                    anchors.fill: parent
                    rootNavigator: rootStack
                }
            }
        }
    }

    TestCase {
        name: "ReminderHost"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testData.reset();
        }

        function test_aClickedReminderOpensItsItemOnTopOfTheShell_data() {
            return [{
                    "tag": "wide",
                    "width": 1000,
                    "stack": "contentNavigator"
                }, {
                    "tag": "narrow",
                    "width": 500,
                    "stack": "rootNavigator"
                }];
        }

        function test_aClickedReminderOpensItsItemOnTopOfTheShell(data) {
            root.width = data.width;
            const space = testData.createSpace("Home", "HOME");
            const taskId = testData.createTask(space, "Water the plants");
            const content = createTemporaryObject(windowContent, root);
            verify(content);
            waitForRendering(content);
            const host = content.currentItem;
            const stack = data.stack === "rootNavigator" ? content : findChild(content, "contentNavigator");
            verify(stack);
            compare(stack.depth, 1);

            host.hostModel.openRequested(testData.itemHandle(taskId), "TaskScreen");
            tryCompare(stack, "depth", 2);
            tryCompare(stack.currentItem, "title", "Water the plants");
            tryVerify(() => stack.currentItem.activeFocus, 5000, "the opened screen takes the focus");
            if (data.stack === "contentNavigator")
                compare(content.depth, 1, "the wide layout keeps the sidebar beside the screen");
        }
    }
}
