import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 1000
    height: 700

    // The window's content as the app has it: the root stack whose first page holds the shell.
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
        name: "Sidebar"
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

        // A stack ignores clicks while a page slides in or out.
        function settle(stack) {
            tryCompare(stack, "busy", false);
        }

        function openWindow(width) {
            root.width = width;
            const stack = createTemporaryObject(windowComponent, root);
            verify(stack);
            waitForRendering(stack);
            return stack;
        }

        // Opens the narrow layout's drawer from its button. Right after the window is made, the
        // first click may come before it takes input (slower under the sanitizers): click until
        // the drawer opens.
        function openDrawer(stack) {
            const drawer = named(stack, "sidebarDrawer");
            tryVerify(() => {
                if (!drawer.opened)
                    mouseClick(named(stack, "drawerButton"));
                return drawer.opened;
            }, 5000, "the drawer opens");
            tryCompare(named(stack, "drawerPanel"), "x", 0);
            return drawer;
        }

        function test_rowsShowEmojiMaterialOrLetter() {
            const park = testData.createSpace("Garden", "GARD", 0xFF4CAF50, "material:park");
            const emoji = testData.createSpace("Baking", "BAKE", 0, "emoji:🍞");
            const plain = testData.createSpace("errands", "ERR");
            const stack = openWindow(1000);
            const sidebar = named(stack, "sidebar");
            tryVerify(() => findChild(sidebar, "spaceRow_" + plain) !== null);

            const material = named(named(sidebar, "spaceRow_" + park), "spaceRowMaterial");
            verify(material.visible);
            compare(material.name, "park");
            verify(Qt.colorEqual(material.color, "#4CAF50"));
            const emojiLabel = named(named(sidebar, "spaceRow_" + emoji), "spaceRowEmoji");
            verify(emojiLabel.visible);
            compare(emojiLabel.text, "🍞");
            const letter = named(named(sidebar, "spaceRow_" + plain), "spaceRowLetter");
            verify(letter.visible);
            compare(letter.text, "E");
            verify(Qt.colorEqual(letter.color, AppTheme.primary), "no colour uses the theme's primary");
        }

        // A space stored without a name shows "?" and is called that by the row and its menu button.
        function test_aNamelessSpaceIsCalledByItsFallback() {
            const nameless = testData.createSpace("", "NONE");
            const stack = openWindow(1000);
            const sidebar = named(stack, "sidebar");
            tryVerify(() => findChild(sidebar, "spaceRow_" + nameless) !== null);
            const row = named(sidebar, "spaceRow_" + nameless);
            compare(named(row, "spaceRowLetter").text, "?");
            compare(row.Accessible.name, "?");
            compare(named(row, "spaceMenuButton").Accessible.name, "Menu for space ?");
        }

        function test_wideNavigation() {
            const id = testData.createSpace("Garden", "GARD");
            const stack = openWindow(1000);
            const sidebar = named(stack, "sidebar");
            const content = named(stack, "contentNavigator");
            tryVerify(() => findChild(sidebar, "spaceRow_" + id) !== null);
            const row = named(sidebar, "spaceRow_" + id);
            const home = named(sidebar, "homeEntry");
            verify(home.highlighted);

            // Picking a space twice leaves one space page above the home screen.
            mouseClick(row);
            mouseClick(row);
            tryCompare(content, "depth", 2);
            settle(content);
            compare(named(content.currentItem, "spaceScreenTitle").text, "Garden");
            tryVerify(() => row.highlighted);
            verify(!home.highlighted);

            // The back button keeps the space highlighted.
            mouseClick(named(content.currentItem, "backButton"));
            tryCompare(content, "depth", 1);
            verify(row.highlighted);

            // Contexts twice stacks two pages; Home returns from any depth.
            mouseClick(named(sidebar, "settingsSectionHeader"));
            const contexts = named(sidebar, "contextsEntry");
            mouseClick(contexts);
            mouseClick(contexts);
            tryCompare(content, "depth", 3);
            mouseClick(home);
            tryCompare(content, "depth", 1);
            tryVerify(() => home.highlighted);
            verify(!row.highlighted);
            compare(stack.depth, 1, "nothing went onto the root stack");
        }

        function test_wideAddSpaceOpensABottomSheet() {
            const stack = openWindow(1000);
            const sidebar = named(stack, "sidebar");
            const add = named(sidebar, "addSpaceButton");
            compare(add.Accessible.name, "Add Space");
            mouseClick(add);
            const sheet = named(sidebar, "modalSheet");
            tryCompare(sheet, "opened", true);
            compare(sheet.screen.objectName, "spaceFormScreen");
            compare(named(sheet.screen, "formTitle").text, "New Space");
            verify(sheet.y + sheet.height <= stack.height + 0.5);

            // Saving lists the new space and closes the sheet.
            const name = named(sheet.screen, "nameField");
            mouseClick(name);
            for (const ch of "Garden")
                keyClick(ch);
            mouseClick(named(sheet.screen, "saveButton"));
            tryCompare(sheet, "visible", false);
            const spaces = testData.storedSpaces();
            compare(spaces.length, 1);
            tryVerify(() => findChild(sidebar, "spaceRow_" + spaces[0].id) !== null);
        }

        function test_rowMenuAddsAnItemAndEditsTheSpace() {
            const id = testData.createSpace("Garden", "GARD");
            const stack = openWindow(1000);
            const sidebar = named(stack, "sidebar");
            const content = named(stack, "contentNavigator");
            tryVerify(() => findChild(sidebar, "spaceRow_" + id) !== null);
            const row = named(sidebar, "spaceRow_" + id);
            // Icon-only buttons are named by their tooltips.
            compare(named(sidebar, "aboutButton").Accessible.name, "About");
            const menuButton = named(row, "spaceMenuButton");
            compare(menuButton.Accessible.name, "Menu for space Garden");
            compare(menuButton.toolTip, "Space menu");

            mouseClick(menuButton);
            const menu = named(row, "spaceMenu");
            tryCompare(menu, "opened", true);
            const addItem = named(row, "addItemEntry");
            compare(addItem.text, "Add item");
            verify(addItem.visible);
            mouseClick(addItem);
            // "Add item" starts the add-item flow in this space: its kinds, no space choice.
            const flow = named(sidebar, "sidebarAddItemFlow");
            tryCompare(flow.kindSheet, "opened", true);
            verify(!flow.spaceSheet.visible);
            compare(flow.kindSheet.screen.rows.length, 8);
            flow.kindSheet.close();
            tryCompare(flow.kindSheet, "visible", false);
            const sheet = named(sidebar, "modalSheet");
            verify(!sheet.visible);
            compare(content.depth, 1);
            compare(stack.depth, 1);

            mouseClick(menuButton);
            tryCompare(menu, "opened", true);
            const edit = named(row, "editSpaceEntry");
            compare(edit.text, "Edit space");
            mouseClick(edit);
            tryCompare(sheet, "opened", true);
            compare(named(sheet.screen, "formTitle").text, "Edit Space");
            compare(named(sheet.screen, "nameField").text, "Garden");
            compare(content.depth, 1, "the form is a sheet, not a page");
        }

        function test_narrowOpensPagesOnTheContentStackAboveTheDrawer() {
            const id = testData.createSpace("Garden", "GARD");
            const stack = openWindow(500);
            const content = named(stack, "contentNavigator");
            const drawer = openDrawer(stack);
            const sidebar = named(stack, "sidebar");
            tryVerify(() => findChild(sidebar, "spaceRow_" + id) !== null);

            mouseClick(named(sidebar, "addSpaceButton"));
            tryCompare(content, "depth", 2);
            settle(content);
            compare(content.currentItem.objectName, "spaceFormScreen");
            compare(content.width, stack.width, "the page covers the window");
            mouseClick(named(content.currentItem, "formCloseButton"));
            tryCompare(content, "depth", 1);
            settle(content);
            verify(drawer.opened, "the drawer is still open");

            mouseClick(named(sidebar, "spaceRow_" + id));
            tryCompare(content, "depth", 2);
            settle(content);
            compare(named(content.currentItem, "spaceScreenTitle").text, "Garden");
            mouseClick(named(content.currentItem, "backButton"));
            tryCompare(content, "depth", 1);
            verify(drawer.opened);
            tryVerify(() => named(sidebar, "spaceRow_" + id).highlighted);
            compare(stack.depth, 1, "the root stack keeps only the shell");
        }

        // A page the narrow layout opened covers the window; widened past the threshold, the sidebar is
        // back and the same page shows in the content area beside it.
        function test_widenedPastTheThresholdTheSpaceStaysOpenBesideTheSidebar() {
            const id = testData.createSpace("Garden", "GARD");
            const stack = openWindow(500);
            const content = named(stack, "contentNavigator");
            openDrawer(stack);
            const sidebar = named(stack, "sidebar");
            tryVerify(() => findChild(sidebar, "spaceRow_" + id) !== null);
            mouseClick(named(sidebar, "spaceRow_" + id));
            tryCompare(content, "depth", 2);
            settle(content);
            const page = content.currentItem;
            root.width = 1000;
            tryVerify(() => findChild(stack, "sidebarResizeHandle") !== null);
            compare(content.depth, 2);
            verify(content.currentItem === page, "the same screen, not a new one");
            compare(named(content.currentItem, "spaceScreenTitle").text, "Garden");
            const wideSidebar = named(stack, "wideLayout").sidebar;
            verify(wideSidebar.visible);
            tryVerify(() => {
                const row = findChild(wideSidebar, "spaceRow_" + id);
                return row !== null && row.highlighted;
            }, 5000, "the wide sidebar highlights the space");
        }
    }
}
