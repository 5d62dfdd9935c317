import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 1400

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
    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            focus: true
            initialItem: Item {}
        }
    }
    Component {
        id: spanDialogComponent
        SpanTimeDialog {}
    }
    Component {
        id: rowComponent
        ProgressRow {
            width: 300
        }
    }

    ItemScreens {
        id: screens
    }
    SignalSpy {
        id: held
        signalName: "pressAndHold"
    }

    TestCase {
        id: test
        name: "GoalCards"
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

        function type(text) {
            for (const c of text)
                keyClick(c);
        }

        function openSpace(space, cards) {
            const stack = createTemporaryObject(spaceComponent, root, {
                                                    "spaceId": space
                                                });
            tryCompare(named(stack.currentItem, "itemCards"), "count", cards);
            return stack;
        }

        function openScreen(screen, goalId) {
            const stack = createTemporaryObject(stackComponent, root);
            stack.forceActiveFocus();
            screens.open(stack, screen, testData.itemHandle(goalId));
            tryCompare(stack, "depth", 2);
            tryCompare(stack, "busy", false);
            tryCompare(named(stack.currentItem, "itemScreenModel"), "stored", true);
            return stack;
        }

        // The dialog `name` of `actions`, once it is open.
        function openedDialog(actions, name) {
            tryVerify(() => actions.dialogs.made[name] !== undefined && actions.dialogs.made[name].opened, 5000,
                      name + " opens");
            return actions.dialogs.made[name];
        }

        function menuTexts(menu) {
            const texts = [];
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text);
            return texts;
        }

        // Every kind's primary button and dialog, from the space's cards; each card's figures follow
        // the write without anything being reopened. A log re-ranks the space's list, so each card is
        // looked up again by its kind.
        function test_logging_through_every_kind() {
            const space = testData.createSpace("Home", "HOME");
            const basic = testData.createGoal(space, "goalBasic", "Stretch");
            const accumulate = testData.createGoal(space, "goalAccumulate", "Run", { "target": 10 });
            testData.setGoalFields(accumulate, { "unit": "km" });
            const position = testData.createGoal(space, "goalPosition", "Read", { "target": 100 });
            const compound = testData.createGoal(space, "goalCompound", "Books");
            const value = testData.createGoal(space, "goalValue", "Weight");
            testData.setGoalFields(value, { "unit": "KG" });
            const interval = testData.createGoal(space, "goalInterval", "Sleep");
            testData.setGoalFields(interval, { "targetHoursPerDay": 8 });
            const stack = openSpace(space, 6);
            const page = stack.currentItem;
            const card = kind => named(page, kind + "Card");
            const shown = (kind, name) => {
                const c = findChild(page, kind + "Card");
                return c ? findChild(c, name) : null;
            };
            const tip = kind => {
                const rows = shown(kind, "progressRows");
                return rows && rows.count > 0 ? rows.itemAt(0).status.toolTip : "";
            };
            for (const kind of ["goalBasic", "goalAccumulate", "goalPosition", "goalCompound", "goalValue",
                                "goalInterval"])
                tryCompare(card(kind).goalModel, "spaceId", space);
            testData.settle();

            // Basic: one press, no dialog.
            compare(shown("goalBasic", "countText").visible, false);
            mouseClick(named(card("goalBasic"), "primaryButton"));
            testData.settle();
            tryVerify(() => shown("goalBasic", "countText") && shown("goalBasic", "countText").text === "1 time");
            verify(shown("goalBasic", "countText").visible, "the count shows under the title");

            // Accumulate: "2,5" is no number and keeps the dialog open; 2.5 logs 2.
            tryVerify(() => tip("goalAccumulate") === "0 / 10 km");
            let actions = named(card("goalAccumulate"), "cardGoalActions");
            mouseClick(actions.primaryButton);
            let dialog = openedDialog(actions, "amount");
            compare(dialog.title, "How many km?");
            compare(named(dialog.contentItem, "amountField").activeFocus, true);
            type("2,5");
            keyClick(Qt.Key_Return);
            verify(dialog.opened);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            type("2.5");
            keyClick(Qt.Key_Return);
            tryVerify(() => !dialog.visible); // closed, or gone with a re-ranked card
            tryVerify(() => tip("goalAccumulate") === "2 / 10 km");
            testData.settle();

            // Position: the reading dialog shows where the goal stands.
            actions = named(card("goalPosition"), "cardGoalActions");
            mouseClick(actions.primaryButton);
            dialog = openedDialog(actions, "reading");
            compare(dialog.title, "Log reading");
            compare(named(dialog.contentItem, "readingField").placeholderText, "Last: 0");
            type("40");
            keyClick(Qt.Key_Return);
            tryVerify(() => tip("goalPosition").startsWith("40 / 100"));
            testData.settle();

            // Compound: the sub-goal dialog adds a sub-goal, shown in the card's list.
            actions = named(card("goalCompound"), "cardGoalActions");
            compare(actions.primaryButton.iconName, "queue");
            mouseClick(actions.primaryButton);
            dialog = openedDialog(actions, "subGoal");
            compare(dialog.title, "New sub-goal");
            type("   ");
            keyClick(Qt.Key_Return);
            verify(dialog.opened, "a blank name is refused");
            keyClick(Qt.Key_A, Qt.ControlModifier);
            type("Book 2");
            keyClick(Qt.Key_Return);
            tryVerify(() => !dialog.visible); // closed, or gone with a re-ranked card
            tryVerify(() => shown("goalCompound", "childGoalRow_Book 2") !== null);
            tryVerify(() => shown("goalCompound", "childGoalRow_Book 2").visible, 5000, "the sub-goal list shows");
            testData.settle();

            // Value: "No readings yet" until the first reading, then the reading alone.
            tryVerify(() => shown("goalValue", "noReadings").visible);
            tryVerify(() => shown("goalValue", "lastLoggedText").text === "Not logged yet");
            actions = named(card("goalValue"), "cardGoalActions");
            mouseClick(actions.primaryButton);
            dialog = openedDialog(actions, "reading");
            compare(dialog.title, "Log kg");
            compare(named(dialog.contentItem, "readingField").placeholderText, "Enter value");
            type("-1");
            keyClick(Qt.Key_Return);
            verify(dialog.opened, "below zero is refused");
            keyClick(Qt.Key_A, Qt.ControlModifier);
            type("72.5");
            keyClick(Qt.Key_Enter);
            tryVerify(() => shown("goalValue", "summaryReading") && shown("goalValue", "summaryReading").text === "72.5 KG");
            compare(shown("goalValue", "summaryChange").visible, false);
            compare(shown("goalValue", "lastLoggedText").text, "Logged today");
            testData.settle();

            // Interval: the span dialog starts a span now; the card runs and lists it.
            actions = named(card("goalInterval"), "cardGoalActions");
            compare(actions.primaryButton.iconName, "play_circle_outline");
            mouseClick(actions.primaryButton);
            dialog = openedDialog(actions, "span");
            compare(dialog.title, "Start Sleep");
            keyClick(Qt.Key_Return);
            tryVerify(() => shown("goalInterval", "primaryButton").iconName === "stop_circle_outlined");
            tryVerify(() => shown("goalInterval", "progressRows").itemAt(0).running);
            verify(shown("goalInterval", "spanLine").text.startsWith("Since "));
            verify(shown("goalInterval", "spanLine").visible, "the span list shows");
            compare(shown("goalBasic", "countText").text, "1 time");
        }

        // The menus of a card and of the detail screen's title bar; deleting closes only the screen.
        function test_card_and_screen_menus() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalAccumulate", "Run");
            const stack = openSpace(space, 1);
            const card = named(stack.currentItem, "goalAccumulateCard");
            const cardActions = named(card, "cardGoalActions");
            mouseClick(named(cardActions, "goalMenuButton"));
            tryCompare(cardActions.menu, "opened", true);
            compare(menuTexts(cardActions.menu), ["Edit", "Mark done", "Delete"]);
            cardActions.menu.close();
            tryCompare(cardActions.menu, "visible", false);

            const screenStack = openScreen("AccumulateGoalScreen", goal);
            // The status block shows once the figures are read.
            tryVerify(() => named(screenStack.currentItem, "statusTargetRow").visible, 5000, "status block shown");
            compare(named(screenStack.currentItem, "statusCaption").text, "Not tracked yet");
            const screenActions = named(screenStack.currentItem, "itemActions");
            mouseClick(named(screenActions, "goalMenuButton"));
            tryCompare(screenActions.menu, "opened", true);
            compare(menuTexts(screenActions.menu), ["Edit", "Mark done", "Add comment", "Delete"]);
            screenActions.menu.close();
            tryCompare(screenActions.menu, "visible", false);

            // Mark done: the primary button and the entry go.
            screenActions.markDoneEntry.triggered();
            tryCompare(screenActions.primaryButton, "visible", false);
            mouseClick(named(screenActions, "goalMenuButton"));
            tryCompare(screenActions.menu, "opened", true);
            compare(menuTexts(screenActions.menu), ["Edit", "Add comment", "Delete"]);
            screenActions.menu.close();
            tryCompare(screenActions.menu, "visible", false);

            screenActions.deleteEntry.triggered();
            const confirm = openedDialog(screenActions, "delete");
            compare(confirm.title, "Delete goal?");
            compare(confirm.text, "This will delete \"Run\". This cannot be undone.");
            confirm.accept();
            tryCompare(screenStack, "depth", 1);
            verify(!testData.exists(goal));
            // The card went with the goal; nothing closed the space screen.
            tryCompare(named(stack.currentItem, "itemCards"), "count", 0);
            compare(stack.depth, 1);
        }

        // A long press on play does nothing; on stop it offers "Restart" and "Cancel"; cancelling the
        // running span returns the goal to idle.
        function test_long_press_on_an_interval_goal() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalInterval", "Fast");
            const stack = openSpace(space, 1);
            const card = named(stack.currentItem, "goalIntervalCard");
            const actions = named(card, "cardGoalActions");
            tryCompare(card.goalModel, "spaceId", space);
            held.target = actions.primaryButton;
            mousePress(actions.primaryButton);
            held.wait();
            mouseRelease(actions.primaryButton);
            compare(actions.runningMenu, null, "no menu after a long press while nothing runs");
            compare(actions.dialogs.made["span"], undefined, "no click after the long press");

            verify(card.goalModel.startSpan(card.goalModel.now()));
            tryCompare(actions.primaryButton, "iconName", "stop_circle_outlined");
            mousePress(actions.primaryButton);
            held.wait();
            mouseRelease(actions.primaryButton);
            tryCompare(actions.runningMenu, "opened", true);
            compare(menuTexts(actions.runningMenu), ["Restart", "Cancel"]);
            actions.runningMenu.itemAt(1).triggered();
            tryCompare(actions.primaryButton, "iconName", "play_circle_outline");
            compare(findChild(card, "spanLine"), null);
        }

        // A sub-goal's own "Edit" opens the sub-goal dialog with its numbers and keeps its row; its
        // "Delete" asks with the sub-goal's title and the standard text.
        function test_sub_goal_rows() {
            const space = testData.createSpace("Home", "HOME");
            const compound = testData.createGoal(space, "goalCompound", "Books");
            const stack = openScreen("CompoundGoalScreen", compound);
            const screen = stack.currentItem;
            screen.goalModel.addChild("Book 1", 321, 0);
            tryVerify(() => findChild(screen, "childGoalRow_Book 1") !== null);
            const row = named(screen, "childGoalRow_Book 1");
            tryCompare(named(row, "progressRows"), "count", 1);
            const actions = row.actions;
            mouseClick(named(actions, "goalMenuButton"));
            tryCompare(actions.menu, "opened", true);
            compare(menuTexts(actions.menu), ["Edit", "Mark done", "Delete"]);
            actions.menu.close();
            tryCompare(actions.menu, "visible", false);

            actions.editEntry.triggered();
            const dialog = openedDialog(actions, "subGoal");
            compare(dialog.title, "Edit sub-goal");
            compare(named(dialog.contentItem, "subGoalTarget").text, "321.0");
            compare(named(dialog.contentItem, "subGoalStart").text, "0.0");
            keyClick(Qt.Key_End);
            type(" (new)");
            keyClick(Qt.Key_Return);
            tryVerify(() => findChild(screen, "childGoalRow_Book 1 (new)") !== null);
            const renamed = named(screen, "childGoalRow_Book 1 (new)");
            tryCompare(named(renamed, "progressRows"), "count", 1);

            renamed.actions.deleteEntry.triggered();
            const confirm = openedDialog(renamed.actions, "delete");
            compare(confirm.text, "This will delete \"Book 1 (new)\". This cannot be undone.");
            confirm.reject();
            tryCompare(confirm, "visible", false);
            compare(stack.depth, 2);
        }

        // The span dialog: yesterday at 23:10 by the keyboard; a date picked and the time picker
        // cancelled keeps the moment; without a change "Log" gives the opening moment to the millisecond.
        function test_span_dialog() {
            const dialog = createTemporaryObject(spanDialogComponent, root);
            const chosen = [];
            dialog.momentChosen.connect(moment => chosen.push(moment));
            const opened = new Date(2026, 2, 11, 10, 17, 42, 123);
            dialog.ask("Start Sleep", opened);
            tryCompare(dialog, "opened", true);
            compare(named(dialog.contentItem, "spanMomentText").text, "Wed Mar 11, 10:17");
            const datePicker = named(dialog, "datePicker");
            const timePicker = named(dialog, "timePicker");

            keyClick(Qt.Key_Space);
            tryCompare(datePicker, "opened", true);
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Return);
            tryCompare(timePicker, "opened", true);
            compare(named(timePicker, "hourSpin").value, 10);
            compare(named(timePicker, "minuteSpin").value, 17);
            named(timePicker, "hourSpin").value = 23;
            named(timePicker, "minuteSpin").value = 10;
            timePicker.accept();
            tryCompare(timePicker, "visible", false);
            compare(dialog.moment.getTime(), new Date(2026, 2, 10, 23, 10, 0, 0).getTime());

            dialog.changeMoment();
            tryCompare(datePicker, "opened", true);
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Return);
            tryCompare(timePicker, "opened", true);
            verify(named(timePicker, "hourSpin").activeFocus, "the time picker has the focus");
            keyClick(Qt.Key_Escape);
            tryCompare(timePicker, "visible", false);
            compare(dialog.moment.getTime(), new Date(2026, 2, 10, 23, 10, 0, 0).getTime());
            tryVerify(() => named(dialog.contentItem, "spanMomentRow").activeFocus, 5000, "the row has the focus again");
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);
            compare(chosen.length, 1);
            compare(chosen[0].getTime(), new Date(2026, 2, 10, 23, 10, 0, 0).getTime());

            dialog.ask("Stop Sleep", opened);
            tryCompare(dialog, "opened", true);
            mouseClick(named(dialog.footer, "submitButton"));
            tryCompare(dialog, "visible", false);
            compare(chosen[1].getTime(), opened.getTime());

            // Escape closes with nothing.
            dialog.ask("Stop Sleep", opened);
            tryCompare(dialog, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            compare(chosen.length, 2);
        }

        // The detail screen with the keyboard alone: Tab walks the title bar to the goal's button and
        // menu; the button opens the span dialog, the menu key on a running goal's button its menu.
        function test_keyboard_alone() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalInterval", "Sleep");
            const stack = openScreen("IntervalGoalScreen", goal);
            const screen = stack.currentItem;
            tryCompare(screen.goalModel, "spaceId", space);
            tryVerify(() => screen.activeFocus);
            const actions = named(screen, "itemActions");
            for (const name of ["backButton", "itemSpaceIcon", "itemScreenTitle", "primaryButton", "goalMenuButton"]) {
                keyClick(Qt.Key_Tab);
                verify(named(screen, name).activeFocus, name);
            }
            keyClick(Qt.Key_Backtab);
            verify(actions.primaryButton.activeFocus);
            keyClick(Qt.Key_Space);
            const dialog = openedDialog(actions, "span");
            verify(named(dialog.contentItem, "spanMomentRow").activeFocus, "the moment row has the focus");
            keyClick(Qt.Key_Space);
            const datePicker = named(dialog, "datePicker");
            tryCompare(datePicker, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(datePicker, "visible", false);
            verify(dialog.opened, "Escape closes only the picker");
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "visible", false);
            tryCompare(actions.primaryButton, "iconName", "stop_circle_outlined");
            tryVerify(() => actions.primaryButton.activeFocus, 5000, "the focus is back on the button");
            keyClick(Qt.Key_Menu);
            tryCompare(actions.runningMenu, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(actions.runningMenu, "visible", false);
            compare(stack.depth, 2);
        }

        // A row's bar pulses while it runs; when running stops it is drawn fully opaque.
        function test_pulsing_row_turns_opaque() {
            const row = createTemporaryObject(rowComponent, root, {
                                                  "status": {
                                                      "unit": "h",
                                                      "current": 3,
                                                      "target": 8,
                                                      "complete": false,
                                                      "running": true,
                                                      "toolTip": "3 / 8 h"
                                                  }
                                              });
            verify(named(row, "pulsingDot").visible);
            tryVerify(() => row.pulse.shownOpacity < 0.9, 5000, "the bar fades");
            row.status = {
                "unit": "h",
                "current": 3,
                "target": 8,
                "complete": false,
                "running": false,
                "toolTip": "3 / 8 h"
            };
            compare(row.pulse.shownOpacity, 1);
            compare(row.pulse.swinging, false);
            compare(named(row, "pulsingDot").visible, false);
        }

        // Past its target the bar splits into the target's share and the overshoot.
        function test_overshooting_bar() {
            const row = createTemporaryObject(rowComponent, root, {
                                                  "status": {
                                                      "unit": "",
                                                      "current": 30,
                                                      "target": 20,
                                                      "complete": false,
                                                      "running": false,
                                                      "toolTip": "30 / 20 "
                                                  }
                                              });
            const bar = named(row, "goalProgressBar");
            fuzzyCompare(named(bar, "barFill").width, bar.width * 2 / 3, 0.5);
            verify(named(bar, "barOvershoot").visible);
            compare(String(named(bar, "barOvershoot").color), "#66bb6a");
            row.status = {
                "current": 0,
                "target": 0,
                "complete": false,
                "running": false
            };
            compare(named(bar, "barFill").width, 0);
            compare(named(bar, "barOvershoot").visible, false);
        }
    }
}
