import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 900

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            focus: true
            initialItem: Item {
                objectName: "listUnderneath"
            }
        }
    }

    ItemScreens {
        id: screens
    }

    Component {
        id: fieldComponent
        DescriptionField {
            width: 400
        }
    }

    // A text item left to the toolkit's own Markdown handling, which loads images: it shows that
    // the network log sees an image request when one is made.
    Component {
        id: plainMarkdownComponent
        TextEdit {
            width: 300
            textFormat: TextEdit.MarkdownText
        }
    }

    TestCase {
        id: test
        name: "ItemDetailScreen"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testData.reset();
            testServices.clearOpenedUrls();
            networkLog.clear();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        function openScreen(screenName, itemId) {
            const stack = createTemporaryObject(stackComponent, root);
            verify(stack);
            stack.forceActiveFocus();
            screens.open(stack, screenName, testData.itemHandle(itemId));
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            compare(stack.currentItem.objectName, screenName);
            return stack;
        }

        function screenTitle(stack) {
            return named(stack.currentItem, "itemScreenTitle").text;
        }

        function createItem(space, kind, title) {
            if (kind === "task")
                return testData.createTask(space, title);
            if (kind === "itemList")
                return testData.createList(space, title, ["Milk"]);
            return testData.createGoal(space, kind, title);
        }

        function test_followsEditsElsewhereAndKeepsTheOpenedItemOnceDeleted_data() {
            return [{
                    "tag": "task",
                    "kind": "task",
                    "screen": "TaskScreen"
                }, {
                    "tag": "list",
                    "kind": "itemList",
                    "screen": "ItemListScreen"
                }, {
                    "tag": "goal",
                    "kind": "goalAccumulate",
                    "screen": "AccumulateGoalScreen"
                }];
        }

        function test_followsEditsElsewhereAndKeepsTheOpenedItemOnceDeleted(data) {
            const space = testData.createSpace("Home", "HOME", 0xff2e7d32);
            const id = createItem(space, data.kind, "As opened");
            const stack = openScreen(data.screen, id);
            const model = named(stack.currentItem, "itemScreenModel");
            tryCompare(model, "stored", true);
            compare(screenTitle(stack), "As opened");

            testData.editItem(id, {
                                  "title": "Renamed elsewhere",
                                  "description": "Now with **words**"
                              });
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Renamed elsewhere");
            tryVerify(() => named(stack.currentItem, "descriptionRendered").getText(0, 100) === "Now with words");

            testData.deleteItem(id);
            tryCompare(model, "stored", false);
            compare(screenTitle(stack), "As opened");
            compare(named(stack.currentItem, "descriptionBlock").visible, false);
            compare(stack.depth, 2);
        }

        function test_withoutDescriptionThereIsNoSectionAndNoGap() {
            const space = testData.createSpace("Home", "HOME");
            const id = testData.createTask(space, "Bare");
            const stack = openScreen("TaskScreen", id);
            const body = named(stack.currentItem, "itemBody");
            tryCompare(named(stack.currentItem, "itemScreenModel"), "stored", true);
            compare(named(body, "descriptionBlock").visible, false);
            // The task's comments section is all the body holds.
            const bare = body.sections.implicitHeight;
            compare(bare, named(body, "activitySection").height);

            testData.editItem(id, {
                                  "description": "Some text"
                              });
            tryCompare(named(body, "descriptionBlock"), "visible", true);
            tryVerify(() => body.sections.implicitHeight > bare + 4);

            testData.editItem(id, {
                                  "description": "   "
                              });
            tryCompare(named(body, "descriptionBlock"), "visible", false);
            tryCompare(body.sections, "implicitHeight", bare);
        }

        function test_theSpaceColoursTheScreenAndAMissingSpaceFallsBackToPrimary() {
            const space = testData.createSpace("Garden", "GRDN", 0xff2e7d32, "material:park");
            const id = testData.createGoal(space, "goalBasic", "Water plants");
            const stack = openScreen("BasicGoalScreen", id);
            const screen = stack.currentItem;
            const model = named(screen, "itemScreenModel");
            tryCompare(model, "spaceKnown", true);
            const green = Qt.tint(AppTheme.surfaceContainerLow, Qt.rgba(0x2e / 255, 0x7d / 255, 0x32 / 255, 0.05));
            compare(named(screen, "itemTitleBarBackground").color, green);
            compare(screen.background.color, green);
            compare(named(screen, "itemSpaceIcon").visible, true);
            compare(named(screen, "itemSpaceIcon").iconName, "park");

            // Deleting the space takes the item with it: the screen keeps the item as opened, whose
            // space is now missing.
            testData.deleteSpace(space);
            tryCompare(model, "spaceKnown", false);
            compare(screenTitle(stack), "Water plants");
            compare(screen.spaceColor, AppTheme.primary);
            const primary = Qt.tint(AppTheme.surfaceContainerLow,
                                    Qt.rgba(AppTheme.primary.r, AppTheme.primary.g, AppTheme.primary.b, 0.05));
            compare(named(screen, "itemTitleBarBackground").color, primary);
            compare(named(screen, "itemSpaceIcon").visible, false);
        }

        function test_rangeAndFilterStartAgainWithEachScreen() {
            const space = testData.createSpace("Home", "HOME");
            const id = testData.createGoal(space, "goalValue", "Weight");
            const stack = openScreen("ValueGoalScreen", id);
            let state = named(stack.currentItem, "itemBody").bodyState;
            compare(state.range, SpaceItemBodyState.OneMonth);
            compare(state.activityFilter, SpaceItemBodyState.All);
            state.range = SpaceItemBodyState.SixMonths;
            state.activityFilter = SpaceItemBodyState.Tracking;
            // The item changing elsewhere rebuilds the screen but keeps the body's choices.
            testData.editItem(id, {
                                  "title": "Body weight"
                              });
            tryCompare(named(stack.currentItem, "itemScreenTitle"), "text", "Body weight");
            compare(state.range, SpaceItemBodyState.SixMonths);
            compare(state.activityFilter, SpaceItemBodyState.Tracking);

            stack.pop();
            tryCompare(stack, "depth", 1);
            screens.open(stack, "ValueGoalScreen", testData.itemHandle(id));
            tryCompare(stack, "depth", 2);
            state = named(stack.currentItem, "itemBody").bodyState;
            compare(state.range, SpaceItemBodyState.OneMonth);
            compare(state.activityFilter, SpaceItemBodyState.All);
        }

        function test_theTitleCanBeSelectedAndCopied() {
            const space = testData.createSpace("Home", "HOME");
            const id = testData.createTask(space, "Copy me");
            const stack = openScreen("TaskScreen", id);
            const title = named(stack.currentItem, "itemScreenTitle");
            tryCompare(title, "text", "Copy me");
            verify(title.readOnly);
            title.selectAll();
            compare(title.selectedText, "Copy me");
        }

        function test_linksOpenOnlyForWebAndMailAddresses() {
            const space = testData.createSpace("Home", "HOME");
            const id = testData.createTask(space, "Links");
            testData.editItem(id, {
                                  "description": "[site](https://example.com/a) [bad](javascript:alert(1)) "
                                                 + "[mail](mailto:me@example.com) [local](file:///etc/passwd)"
                              });
            const stack = openScreen("TaskScreen", id);
            const rendered = named(stack.currentItem, "descriptionRendered");
            tryCompare(rendered, "length", "site bad mail local".length);
            for (const word of ["site", "bad", "mail", "local"]) {
                const at = rendered.getText(0, rendered.length).indexOf(word);
                const rect = rendered.positionToRectangle(at + 1);
                mouseClick(rendered, rect.x + 2, rect.y + rect.height / 2);
            }
            compare(testServices.openedUrls(), ["https://example.com/a", "mailto:me@example.com"]);
        }

        function test_aRemoteImageInADescriptionMakesNoNetworkRequest() {
            // The log does see an image that the toolkit loads by itself.
            const control = createTemporaryObject(plainMarkdownComponent, root, {
                                                      "text": "![x](http://images.invalid/control.png)"
                                                  });
            verify(control);
            tryVerify(() => networkLog.requestedUrls().indexOf("http://images.invalid/control.png") >= 0, 5000,
                      "the toolkit's own image request is noted");
            control.destroy();
            networkLog.clear();

            const space = testData.createSpace("Home", "HOME");
            const id = testData.createTask(space, "Pasted");
            testData.editItem(id, {
                                  "description": "Look: ![a remote chart](http://images.invalid/chart.png)\n\n"
                                                 + "<img src=\"http://images.invalid/raw.png\">\n\n"
                                                 + "![](file:///etc/hostname)"
                              });
            const stack = openScreen("TaskScreen", id);
            const rendered = named(stack.currentItem, "descriptionRendered");
            tryVerify(() => rendered.length > 0);

            // Requests are made in order: once a later image's request is noted, any request of the
            // description would have been noted before it.
            const barrier = createTemporaryObject(plainMarkdownComponent, root, {
                                                      "text": "![x](http://images.invalid/barrier.png)"
                                                  });
            tryVerify(() => networkLog.requestedUrls().indexOf("http://images.invalid/barrier.png") >= 0);
            compare(networkLog.requestedUrls(), ["http://images.invalid/barrier.png"]);

            const shown = rendered.getText(0, rendered.length);
            verify(shown.indexOf("a remote chart") >= 0, "the image's alt text: " + shown);
            verify(shown.indexOf("<img src=") >= 0, "raw HTML stays text: " + shown);
        }

        function test_writeAndPreviewKeepTheText() {
            const field = createTemporaryObject(fieldComponent, root);
            const editor = named(field, "descriptionEditor");
            compare(editor.placeholderText, "Markdown supported (GitHub flavored)");
            mouseClick(editor);
            for (const key of [Qt.Key_NumberSign, Qt.Key_Space, Qt.Key_H, Qt.Key_I])
                keyClick(key);
            compare(field.text, "# hi");

            mouseClick(named(field, "previewSegment"));
            compare(named(field, "descriptionWrite").visible, false);
            compare(named(field, "descriptionPreviewBox").visible, true);
            const rendered = named(named(field, "descriptionPreviewText"), "descriptionRendered");
            tryCompare(rendered, "length", 2);
            compare(rendered.getText(0, 2), "hi");

            mouseClick(named(field, "writeSegment"));
            compare(named(field, "descriptionWrite").visible, true);
            compare(editor.text, "# hi");

            field.text = "  \n ";
            mouseClick(named(field, "previewSegment"));
            compare(named(field, "nothingToPreview").visible, true);
            compare(named(field, "nothingToPreview").text, "Nothing to preview");
            compare(named(field, "descriptionPreviewText").visible, false);
        }

        function test_theFieldIsThreeToEightLinesHigh() {
            const field = createTemporaryObject(fieldComponent, root);
            const write = named(field, "descriptionWrite");
            const line = write.lineHeight;
            const empty = write.height;
            verify(empty >= 3 * line && empty < 4 * line + 24, "three lines when empty: " + empty);
            field.text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12";
            tryVerify(() => write.height >= 8 * line && write.height < 9 * line + 24, 2000,
                      "eight lines at most: " + write.height);
        }

        function test_deletingFromTheScreensMenuClosesIt_data() {
            return [{
                    "tag": "task",
                    "kind": "task",
                    "screen": "TaskScreen",
                    "actions": "taskActions",
                    "button": "taskMenuButton",
                    "entry": "deleteEntry",
                    "dialog": "confirmDeleteTask",
                    "title": "Delete task?",
                    "text": "This will delete \"Doomed\". This cannot be undone."
                }, {
                    "tag": "list",
                    "kind": "itemList",
                    "screen": "ItemListScreen",
                    "title": "Delete list?",
                    "text": "This will delete \"Doomed\". This cannot be undone."
                }, {
                    "tag": "compound goal",
                    "kind": "goalCompound",
                    "screen": "CompoundGoalScreen",
                    "button": "goalMenuButton",
                    "entry": "deleteEntry",
                    "dialog": "confirmDeleteGoal",
                    "title": "Delete goal?",
                    "text": "This will delete \"Doomed\" and all its sub-goals. This cannot be undone."
                }];
        }

        function test_deletingFromTheScreensMenuClosesIt(data) {
            const space = testData.createSpace("Home", "HOME");
            const id = createItem(space, data.kind, "Doomed");
            const stack = openScreen(data.screen, id);
            const screen = stack.currentItem;
            tryCompare(named(screen, "itemScreenModel"), "stored", true);
            // Tasks and goals carry their own actions; lists the shared ones.
            const actions = named(screen, data.actions || "itemActions");
            const button = data.button || "itemActionsButton";
            const entry = data.entry || "deleteItemEntry";
            mouseClick(named(actions, button));
            tryCompare(actions.menu, "opened", true);

            // "Cancel" keeps the item and the screen.
            mouseClick(actions[entry]);
            const dialog = named(actions, data.dialog || "confirmDeleteItem");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, data.title);
            compare(named(dialog.contentItem, "confirmDeleteText").text, data.text);
            mouseClick(named(dialog.footer, "cancelDeleteButton"));
            tryCompare(dialog, "visible", false);
            verify(testData.exists(id));
            compare(stack.depth, 2);

            mouseClick(named(actions, button));
            tryCompare(actions.menu, "opened", true);
            mouseClick(actions[entry]);
            tryCompare(dialog, "opened", true);
            mouseClick(named(dialog.footer, "confirmDeleteButton"));
            tryCompare(stack, "depth", 1);
            verify(!testData.exists(id));
        }

        function test_theMenuOffersWhatTheKindHas() {
            const space = testData.createSpace("Home", "HOME");
            const list = testData.createList(space, "Shopping", ["Milk", "Bread"]);
            let stack = openScreen("ItemListScreen", list);
            let actions = named(stack.currentItem, "itemActions");
            tryCompare(named(stack.currentItem, "itemScreenModel"), "stored", true);
            compare(actions.markDoneEntry.shown, false);
            compare(actions.deleteCheckedEntry.shown, true);
            compare(actions.deleteCheckedEntry.enabled, false);
            testData.checkEntry(list, "Milk");
            tryCompare(actions.deleteCheckedEntry, "enabled", true);
            tryCompare(named(actions, "itemActionsButton"), "enabled", true);
            mouseClick(named(actions, "itemActionsButton"));
            tryCompare(actions.menu, "opened", true);
            mouseClick(actions.deleteCheckedEntry);
            const checked = named(actions, "confirmDeleteChecked");
            tryCompare(checked, "opened", true);
            compare(named(checked.contentItem, "confirmDeleteText").text,
                    "Checked items will be removed from this list, and deleted entirely if not on any other list.");
            mouseClick(named(checked.footer, "confirmDeleteButton"));
            tryVerify(() => testData.entryCount(list) === 1);
            tryCompare(actions.deleteCheckedEntry, "enabled", false);
            compare(stack.depth, 2);

            const goal = testData.createGoal(space, "goalBasic", "Stretch");
            stack = openScreen("BasicGoalScreen", goal);
            actions = named(stack.currentItem, "itemActions");
            tryCompare(named(stack.currentItem, "itemScreenModel"), "stored", true);
            tryCompare(named(actions, "goalMenuButton"), "enabled", true);
            mouseClick(named(actions, "goalMenuButton"));
            tryCompare(actions.menu, "opened", true);
            mouseClick(actions.markDoneEntry);
            tryVerify(() => testData.storedStatus(goal) === "done");
            tryCompare(actions.primaryButton, "visible", false);
        }

        function test_keyboardAlone() {
            const space = testData.createSpace("Home", "HOME", 0xff2e7d32, "material:park");
            const id = testData.createTask(space, "By keys");
            testData.editItem(id, {
                                  "description": "Read [this](https://example.com/k)"
                              });
            let stack = openScreen("TaskScreen", id);
            let screen = stack.currentItem;
            tryCompare(named(screen, "itemScreenModel"), "spaceKnown", true);
            tryVerify(() => screen.activeFocus);

            // Tab walks the title bar in reading order, then the description.
            keyClick(Qt.Key_Tab);
            verify(named(screen, "backButton").activeFocus, "back button");
            keyClick(Qt.Key_Tab);
            verify(named(screen, "itemSpaceIcon").activeFocus, "space badge");
            keyClick(Qt.Key_Tab);
            verify(named(screen, "itemScreenTitle").activeFocus, "title");
            keyClick(Qt.Key_Tab);
            verify(named(screen, "taskStatusButton").activeFocus, "status");
            keyClick(Qt.Key_Tab);
            verify(named(screen, "taskMenuButton").activeFocus, "actions");
            keyClick(Qt.Key_Tab);
            const rendered = named(screen, "descriptionRendered");
            verify(rendered.activeFocus, "description");

            // Enter on a link under the cursor opens it.
            keyClick(Qt.Key_End);
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Return);
            compare(testServices.openedUrls(), ["https://example.com/k"]);

            // The actions menu opens with Enter and closes with Escape without leaving the screen.
            keyClick(Qt.Key_Backtab);
            verify(named(screen, "taskMenuButton").activeFocus);
            keyClick(Qt.Key_Space);
            const actions = named(screen, "taskActions");
            tryCompare(actions.menu, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(actions.menu, "visible", false);
            compare(stack.depth, 2);

            // Escape goes back.
            keyClick(Qt.Key_Escape);
            tryCompare(stack, "depth", 1);

            // So do Alt+Left, the system's back key and the back button.
            for (const press of [() => keyClick(Qt.Key_Left, Qt.AltModifier), () => keyClick(Qt.Key_Back), () => {
                                     keyClick(Qt.Key_Tab);
                                     verify(named(stack.currentItem, "backButton").activeFocus);
                                     keyClick(Qt.Key_Space);
                                 }]) {
                screens.open(stack, "TaskScreen", testData.itemHandle(id));
                tryCompare(stack, "depth", 2);
                tryCompare(stack, "busy", false);
                tryVerify(() => stack.currentItem.activeFocus);
                press();
                tryCompare(stack, "depth", 1);
            }

            // Deleting with the keyboard: menu, Delete, confirm.
            screens.open(stack, "TaskScreen", testData.itemHandle(id));
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            screen = stack.currentItem;
            tryVerify(() => screen.activeFocus);
            for (let i = 0; i < 5; ++i)
                keyClick(Qt.Key_Tab);
            verify(named(screen, "taskMenuButton").activeFocus);
            keyClick(Qt.Key_Space);
            const menu = named(screen, "taskActions").menu;
            tryCompare(menu, "opened", true);
            // "Add subtask", "Edit", then past the divider "Delete".
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            const dialog = named(screen, "confirmDeleteTask");
            tryCompare(dialog, "opened", true);
            // The dialog takes the focus on "Cancel"; Tab moves on to "Delete".
            tryVerify(() => named(dialog.footer, "cancelDeleteButton").activeFocus, 2000, "Cancel button");
            keyClick(Qt.Key_Tab);
            verify(named(dialog.footer, "confirmDeleteButton").activeFocus, "Delete button");
            keyClick(Qt.Key_Space);
            tryCompare(stack, "depth", 1);
            verify(!testData.exists(id));
        }
    }
}
