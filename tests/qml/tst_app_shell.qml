import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 1200
    height: 700

    Component {
        id: shellComponent
        AppShell {}
    }
    Component {
        id: taskFormComponent
        TaskFormScreen {}
    }
    Component {
        id: taskScreenComponent
        TaskScreen {}
    }

    TestCase {
        name: "AppShell"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testServices.clearPreferences();
        }

        function createShell(width) {
            const shell = createTemporaryObject(shellComponent, root, {
                "width": width,
                "height": 700
            });
            verify(shell);
            waitForRendering(shell);
            return shell;
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        // Drags the resize handle in steps from `offset` inside its strip, by `dx` in total.
        function dragHandle(shell, offset, dx) {
            const handle = named(shell, "sidebarResizeHandle");
            const start = handle.mapToItem(root, offset, 300);
            mousePress(root, start.x, start.y);
            for (let i = 1; i <= 4; ++i)
                mouseMove(root, start.x + dx * i / 4, start.y);
            compare(testServices.preference("sidebarWidth"), undefined, "nothing is written before the drag ends");
            mouseRelease(root, start.x + dx, start.y);
        }

        function test_layoutThreshold_data() {
            return [{
                    "tag": "600 is wide",
                    "width": 600,
                    "wide": true
                }, {
                    "tag": "599 is narrow",
                    "width": 599,
                    "wide": false
                }, {
                    "tag": "1200 is wide",
                    "width": 1200,
                    "wide": true
                }, {
                    "tag": "360 is narrow",
                    "width": 360,
                    "wide": false
                }];
        }

        function test_layoutThreshold(data) {
            const shell = createShell(data.width);
            compare(shell.shellState.wide, data.wide);
            verify(findChild(shell, data.wide ? "wideLayout" : "narrowLayout"));
            verify(!findChild(shell, data.wide ? "narrowLayout" : "wideLayout"));
            compare(named(shell, "sidebar").wide, data.wide);
            if (data.wide) {
                const content = named(shell, "contentNavigator");
                compare(content.depth, 1);
                compare(content.currentItem.objectName, "contentRouter");
                compare(named(shell, "sidebar").contentNavigator, content);
            } else {
                compare(named(shell, "narrowTitle").text, "All of me");
                verify(!findChild(shell, "sidebarResizeHandle"));
                verify(named(shell, "contentRouter").visible);
                compare(named(shell, "sidebar").contentNavigator, null);
            }
        }

        function test_sidebarWidthIsClamped_data() {
            return [{
                    "tag": "600 window",
                    "window": 600,
                    "max": 280,
                    "shown": 220
                }, {
                    "tag": "700 window",
                    "window": 700,
                    "max": 380,
                    "shown": 220
                }, {
                    "tag": "800 window",
                    "window": 800,
                    "max": 480,
                    "shown": 220
                }, {
                    "tag": "1200 window",
                    "window": 1200,
                    "max": 480,
                    "shown": 220
                }, {
                    "tag": "stored 500 in a 600 window",
                    "window": 600,
                    "stored": 500,
                    "max": 280,
                    "shown": 280
                }, {
                    "tag": "stored 100 in a 1000 window",
                    "window": 1000,
                    "stored": 100,
                    "max": 480,
                    "shown": 180
                }, {
                    "tag": "stored 333 in a 1000 window",
                    "window": 1000,
                    "stored": 333,
                    "max": 480,
                    "shown": 333
                }];
        }

        function test_sidebarWidthIsClamped(data) {
            if (data.stored !== undefined)
                testServices.setPreference("sidebarWidth", data.stored);
            const shell = createShell(data.window);
            compare(shell.shellState.maxSidebarWidth, data.max);
            compare(named(shell, "sidebar").width, data.shown);
            const handle = named(shell, "sidebarResizeHandle");
            compare(handle.x, data.shown);
            compare(handle.width, 8);
            const content = named(shell, "contentNavigator");
            compare(content.mapToItem(shell, 0, 0).x, data.shown + 8);
            compare(content.width, data.window - data.shown - 8);
            if (data.stored !== undefined)
                compare(testServices.preference("sidebarWidth"), data.stored, "the stored value is not rewritten");
        }

        function test_dragStopsAtTheBoundsAndWritesTheClampedWidth_data() {
            return [{
                    "tag": "far left",
                    "offset": 4,
                    "dx": -400,
                    "width": 180
                }, {
                    "tag": "far right",
                    "offset": 4,
                    "dx": 600,
                    "width": 380
                }, {
                    "tag": "a little, grabbed at the strip's left edge",
                    "offset": 0,
                    "dx": 40,
                    "width": 260
                }, {
                    "tag": "a little, grabbed at the strip's right edge",
                    "offset": 7,
                    "dx": -30,
                    "width": 190
                }];
        }

        function test_dragStopsAtTheBoundsAndWritesTheClampedWidth(data) {
            const shell = createShell(700);
            dragHandle(shell, data.offset, data.dx);
            compare(named(shell, "sidebar").width, data.width);
            compare(testServices.preference("sidebarWidth"), data.width);
        }

        function test_theResizeCursorCoversTheWholeStrip() {
            const shell = createShell(1000);
            const handle = named(shell, "sidebarResizeHandle");
            const area = named(handle, "dragArea");
            compare(area.cursorShape, Qt.SizeHorCursor);
            compare(area.width, handle.width);
            const divider = named(handle, "divider");
            compare(divider.width, 1);
            verify(Math.abs(divider.x + divider.width / 2 - handle.width / 2) <= 0.5, "the divider is centred");
        }

        function test_theWidthComesBackOnTheNextStart() {
            let shell = createShell(1000);
            compare(named(shell, "sidebar").width, 220);
            dragHandle(shell, 4, 80);
            shell.destroy();
            wait(0);
            shell = createShell(1000);
            compare(named(shell, "sidebar").width, 300);
        }

        function test_theWidthSurvivesTheNarrowLayout() {
            const shell = createShell(1000);
            dragHandle(shell, 4, 60);
            shell.width = 500;
            waitForRendering(shell);
            verify(findChild(shell, "narrowLayout"));
            shell.width = 1000;
            waitForRendering(shell);
            compare(named(shell, "sidebar").width, 280);
        }

        // The screens open in the content area cross the switch between the layouts with what they
        // hold: the same page, its typed text, its open dialog and its scroll position, both ways.
        function test_openScreensKeepTheirStateAcrossTheLayoutSwitch_data() {
            return [{
                    "tag": "wide to narrow and back",
                    "first": 1000,
                    "second": 500
                }, {
                    "tag": "narrow to wide and back",
                    "first": 500,
                    "second": 1000
                }];
        }

        function test_openScreensKeepTheirStateAcrossTheLayoutSwitch(data) {
            testData.reset();
            const space = testData.createSpace("Home", "HOME");
            const taskId = testData.createTask(space, "Boiler service", { "description": "Yearly check" });
            // Enough activity rows to scroll through.
            for (let i = 0; i < 80; ++i)
                testData.addComment(taskId, "Call " + i);
            const shell = createShell(data.first);
            const content = named(shell, "contentNavigator");

            const detail = content.push(taskScreenComponent, { "openedItem": testData.itemHandle(taskId) });
            tryCompare(content, "busy", false);
            const body = named(detail, "itemBody");
            tryVerify(() => body.count >= 80 && body.originY + body.contentHeight > 300 + body.height + 100, 5000,
                      "the rows make the body scroll");
            body.pinnedToTop = false; // as the reader's own scrolling leaves it
            body.contentY = 300;
            for (const width of [data.second, data.first]) {
                shell.width = width;
                waitForRendering(shell);
                compare(shell.shellState.wide, width >= 600);
                verify(named(shell, "contentNavigator") === content, "the same content stack");
                verify(content.currentItem === detail, "the same detail screen, not a new one");
                compare(body.contentY, 300);
            }

            const form = content.push(taskFormComponent, { "spaceId": space });
            tryCompare(content, "busy", false);
            const title = named(form, "titleField");
            title.forceActiveFocus();
            for (const ch of "Call the plu")
                keyClick(ch);
            compare(title.text, "Call the plu");
            mouseClick(named(form, "addDueDateButton"));
            const picker = named(form, "datePicker");
            tryCompare(picker, "opened", true);

            for (const width of [data.second, data.first]) {
                shell.width = width;
                waitForRendering(shell);
                compare(shell.shellState.wide, width >= 600);
                compare(content.depth, 3);
                verify(content.currentItem === form, "the same form, not a new one");
                compare(title.text, "Call the plu");
                verify(picker.opened, "the date picker is still open");
                verify(content.get(1) === detail, "the detail screen under it is the same");
                compare(content.width, width >= 600 ? width - named(shell, "sidebar").width - 8 : width);
            }
            picker.close();
            tryCompare(picker, "visible", false);
        }

        function test_theNarrowLayoutKeepsTheSidebarInADrawer() {
            const shell = createShell(500);
            const drawer = named(shell, "sidebarDrawer");
            verify(!drawer.opened);
            const button = named(shell, "drawerButton");
            compare(button.Accessible.name, "Open navigation menu");
            mouseClick(button);
            verify(drawer.opened);
            const sidebar = named(drawer, "sidebar");
            tryCompare(sidebar, "visible", true);
            const scrim = named(drawer, "scrim");
            mouseClick(scrim, scrim.width - 10, 200);
            verify(!drawer.opened);
        }

        function test_theNarrowTitleFollowsTheActiveContext() {
            testData.reset();
            const shell = createShell(500);
            const title = named(shell, "narrowTitle");
            tryCompare(title, "text", "All of me");
            const evenings = testData.createContext("Evenings", []);
            testData.setActiveContextId(evenings);
            tryCompare(title, "text", "Evenings");
            testData.setActiveContextId("ctx-that-is-gone");
            tryCompare(title, "text", "All of me");
            testData.reset();
        }

        // F1 shows the keyboard shortcuts (the dialog is made then); Escape closes it.
        function test_f1ShowsTheShortcuts() {
            const shell = createShell(1000);
            compare(findChild(shell, "shortcutsDialog"), null);
            shell.forceActiveFocus();
            keyClick(Qt.Key_F1);
            tryVerify(() => findChild(shell, "shortcutsDialog"));
            const dialog = named(shell, "shortcutsDialog");
            tryCompare(dialog, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
        }

        function test_theAboutButtonOpensTheAboutDialog() {
            const shell = createShell(1000);
            const button = named(shell, "aboutButton");
            compare(button.Accessible.name, "About");
            compare(button.toolTip, "About");
            mouseClick(button);
            const dialog = named(shell, "aboutDialog");
            tryCompare(dialog, "opened", true);
            dialog.close();
            tryCompare(dialog, "visible", false);
        }
    }
}
