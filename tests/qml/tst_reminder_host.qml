import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// The reminder host as the window holds it: a clicked reminder's item opens on top of what the shell
// shows, on the content stack: beside the sidebar in the wide layout, over the whole window in the
// narrow one.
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
                    "stack": "contentNavigator"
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
            const stack = findChild(content, data.stack);
            verify(stack);
            compare(stack.depth, 1);

            host.hostModel.openRequested(testData.itemHandle(taskId), "TaskScreen");
            tryCompare(stack, "depth", 2);
            tryCompare(stack.currentItem, "title", "Water the plants");
            tryVerify(() => stack.currentItem.activeFocus, 5000, "the opened screen takes the focus");
            compare(content.depth, 1, "the root stack keeps only the shell");
            if (data.width < 600)
                compare(stack.mapToItem(content, 0, 0).x, 0, "the screen covers the whole window");
        }
    }
}
