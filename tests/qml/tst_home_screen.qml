import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 1400

    Component {
        id: homeComponent
        StackView {
            anchors.fill: parent
            initialItem: HomeScreen {}
        }
    }

    Component {
        id: spaceComponent
        StackView {
            id: spaceStack
            property string spaceId
            anchors.fill: parent
            initialItem: SpaceScreen {
                spaceId: spaceStack.spaceId
            }
        }
    }

    TestCase {
        name: "HomeAndSpaceScreens"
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

        function showHome() {
            const stack = createTemporaryObject(homeComponent, root);
            verify(stack);
            return stack;
        }

        function cardTitles(screen) {
            const cards = named(screen, "homeItemList").listModel.items;
            const titles = [];
            for (let i = 0; i < cards.count; ++i)
                titles.push(cards.titleAt(i));
            return titles;
        }

        function waitForList(screen) {
            const model = named(screen, "homeScreenModel");
            tryCompare(model, "listSettled", true);
            compare(model.listState, LoadState.Shown);
            return model;
        }

        // A list may settle on what it had before the latest writes and then reload; wait for
        // the cards a test expects.
        function waitForTitles(screen, titles) {
            tryVerify(() => JSON.stringify(cardTitles(screen)) === JSON.stringify(titles), 5000,
                      "cards " + JSON.stringify(titles));
        }

        // The card delegate of the item titled `title`.
        function cardTitled(list, title) {
            const view = named(list, "itemCards");
            for (let i = 0; i < view.contentItem.children.length; ++i) {
                const card = view.contentItem.children[i];
                if (card.cardModel && card.cardModel.title === title)
                    return card;
            }
            fail("no card titled " + title);
        }

        // Presses and holds the card's flag until the picker opens, then taps `flagName` in it.
        function pickFlag(card, flagName) {
            const icon = named(card, "cardFlag");
            mousePress(icon);
            tryVerify(() => icon.picker && icon.picker.opened);
            const picker = icon.picker;
            mouseRelease(icon);
            mouseClick(named(picker.contentItem, "flagOption_" + flagName));
            // Choosing a new flag reloads the list, which may replace the card and its picker.
            tryVerify(() => !picker || !picker.visible);
        }

        function test_elevenEligibleItemsShowTheTenBest() {
            const space = testData.createSpace("Home", "HOME");
            // Due in 0 … 10 days: the nearer the due date, the higher the score.
            for (const days of [5, 0, 10, 3, 8, 1, 9, 2, 7, 4, 6])
                testData.createTask(space, "Due in " + days, {
                    "dueInDays": days
                });
            const screen = showHome().currentItem;
            waitForList(screen);
            const expected = [];
            for (let d = 0; d < 10; ++d)
                expected.push("Due in " + d);
            waitForTitles(screen, expected);
        }

        function test_contextWithoutItemsAtOrAboveZeroShowsTheEmptyText() {
            const work = testData.createSpace("Work", "WORK");
            const other = testData.createSpace("Other", "OTH");
            testData.createTask(work, "Given up", {
                "flag": "dropped"
            });
            testData.createGoal(work, "goalBasic", "Cold goal", {
                "flag": "cold",
                "target": 1
            });
            testData.createTask(other, "Elsewhere");
            const context = testData.createContext("Job", [work]);
            const screen = showHome().currentItem;
            const model = waitForList(screen);
            waitForTitles(screen, ["Elsewhere"]);
            model.choose("ctx:" + context);
            tryCompare(model, "title", "Job");
            tryCompare(named(screen, "listEmpty"), "visible", true);
            compare(named(screen, "listEmpty").text, "No active items for the selected context");
            compare(model.items.count, 0);
        }

        function test_noSpacesShowsThePanelAndNoAddButton_data() {
            return [{
                    "tag": "All of Me",
                    "context": false
                }, {
                    "tag": "a context",
                    "context": true
                }];
        }

        function test_noSpacesShowsThePanelAndNoAddButton(data) {
            const context = data.context ? testData.createContext("Empty", []) : "";
            const screen = showHome().currentItem;
            const model = named(screen, "homeScreenModel");
            if (data.context)
                model.choose("ctx:" + context);
            tryCompare(model, "noSpaces", true);
            verify(named(screen, "noSpacesContent").visible);
            verify(!named(screen, "addItemButton").visible);
            verify(!named(screen, "homeItemList").visible);
        }

        function test_deletedContextShowsAllOfMeUnderAnUnknownTitle() {
            const space = testData.createSpace("Home", "HOME");
            const context = testData.createContext("Family", [space]);
            const screen = showHome().currentItem;
            const model = waitForList(screen);
            const combo = named(screen, "homeFilterCombo");
            model.choose("ctx:" + context);
            tryCompare(combo, "displayText", "Family");
            compare(model.title, "Family");
            testData.deleteContext(context);
            tryCompare(model, "title", "unknown context");
            tryCompare(combo, "displayText", "All of Me");
            compare(model.shownKey, "home");
        }

        function test_filterEntriesAndHeaders() {
            const space = testData.createSpace("Garden", "GARD");
            const screen = showHome().currentItem;
            const model = waitForList(screen);
            tryCompare(model, "filterEntries", [{
                        "key": "home",
                        "text": "All of Me",
                        "header": false
                    }, {
                        "key": "header:Spaces",
                        "text": "Spaces",
                        "header": true
                    }, {
                        "key": "space:" + space,
                        "text": "Garden",
                        "header": false
                    }]);
            model.choose("header:Spaces");
            compare(model.shownKey, "home", "a header cannot be chosen");
            compare(model.title, "All of Me");
            model.choose("space:" + space);
            tryCompare(model, "title", "Garden");
            compare(named(screen, "homeFilterCombo").displayText, "Garden");
        }

        function test_pickingAFlagReordersTheListAfterTheFrame() {
            const space = testData.createSpace("Home", "HOME");
            testData.createTask(space, "Due today", {
                "dueInDays": 0
            });
            const later = testData.createTask(space, "Someday");
            const screen = showHome().currentItem;
            waitForList(screen);
            waitForTitles(screen, ["Due today", "Someday"]);
            const writesBefore = testData.itemWrites();
            pickFlag(cardTitled(named(screen, "homeItemList"), "Someday"), "pinned");
            tryVerify(() => testData.itemWrites() === writesBefore + 1);
            compare(testData.storedFlag(later), "pinned");
            tryVerify(() => cardTitles(screen)[0] === "Someday");
            compare(cardTitles(screen), ["Someday", "Due today"]);
        }

        function test_choosingTheCurrentFlagWritesNothing_data() {
            return [{
                    "tag": "none",
                    "flag": "none"
                }, {
                    "tag": "star",
                    "flag": "star"
                }];
        }

        function test_choosingTheCurrentFlagWritesNothing(data) {
            const space = testData.createSpace("Home", "HOME");
            const title = "Flagged " + data.flag;
            const id = testData.createTask(space, title, {
                "flag": data.flag
            });
            const screen = showHome().currentItem;
            waitForList(screen);
            waitForTitles(screen, [title]);
            const writesBefore = testData.itemWrites();
            pickFlag(cardTitled(named(screen, "homeItemList"), title), data.flag);
            testData.settle();
            compare(testData.itemWrites(), writesBefore);
            compare(testData.storedFlag(id), data.flag);
        }

        function test_flagPickerOrderAndTooltips() {
            const flags = FlagPalette.pickerFlags();
            compare(flags.map(f => f.name), ["none", "pinned", "onFire", "hot", "star", "flag", "down", "cold", "dropped"]);
            compare(flags.map(f => f.tooltip), ["None", "Pinned (+10)", "On Fire (+5)", "Hot (+3)", "Star (+2)", "Flag (+1)", "Down (-2)", "Cold (-5)", "Dropped (-10)"]);
        }

        function test_spaceScreenAddButtonFollowsTheFeatureSwitches_data() {
            return [{
                    "tag": "all on",
                    "tasks": true,
                    "lists": true,
                    "goals": true,
                    "add": true
                }, {
                    "tag": "lists only",
                    "tasks": false,
                    "lists": true,
                    "goals": false,
                    "add": true
                }, {
                    "tag": "all off",
                    "tasks": false,
                    "lists": false,
                    "goals": false,
                    "add": false
                }];
        }

        function test_spaceScreenAddButtonFollowsTheFeatureSwitches(data) {
            const space = testData.createSpace("Home", "HOME");
            testData.createTask(space, "Kept");
            testData.setSpaceFeatures(space, data.tasks, data.lists, data.goals);
            const stack = createTemporaryObject(spaceComponent, root, {
                "spaceId": space
            });
            const screen = stack.currentItem;
            tryCompare(named(screen, "spaceScreenTitle"), "text", "Home");
            tryCompare(named(screen, "itemCards"), "count", 1);
            compare(named(screen, "addItemButton").visible, data.add);
        }

        function test_emptySpaceShowsNothingHereYet() {
            const space = testData.createSpace("Home", "HOME");
            const stack = createTemporaryObject(spaceComponent, root, {
                "spaceId": space
            });
            tryCompare(named(stack.currentItem, "listEmpty"), "visible", true);
            compare(named(stack.currentItem, "listEmpty").text, "Nothing here yet.");
        }

        // The badge's tap is its own: it unfolds the space's name and the card stays closed. A space
        // naming an icon the palette does not know wears `category`, as its sidebar row does.
        function test_theBadgeTogglesItselfAndShowsThePaletteIcon_data() {
            return [{
                    "tag": "palette icon",
                    "icon": "material:park",
                    "shown": "park"
                }, {
                    "tag": "unknown icon",
                    "icon": "material:no_such_icon",
                    "shown": "category"
                }, {
                    "tag": "emoji",
                    "icon": "emoji:🍞",
                    "shown": "category"
                }];
        }

        function test_theBadgeTogglesItselfAndShowsThePaletteIcon(data) {
            const space = testData.createSpace("Garden", "GARD", 0, data.icon);
            testData.createTask(space, "A task");
            const stack = createTemporaryObject(spaceComponent, root, {
                "spaceId": space
            });
            const list = named(stack.currentItem, "spaceItemList");
            tryCompare(named(list, "itemCards"), "count", 1);
            tryVerify(() => cardTitled(list, "A task").cardModel.spaceKnown, 5000, "space known");
            const badge = named(cardTitled(list, "A task"), "cardSpaceIcon");
            compare(badge.iconName, data.shown);
            verify(!badge.expanded);
            mouseClick(badge);
            verify(badge.expanded);
            compare(badge.Accessible.name, "Space Garden");
            wait(50);
            compare(stack.depth, 1, "the tap did not open the item");
            mouseClick(badge);
            verify(!badge.expanded);
            compare(stack.depth, 1);
        }

        function test_tappingACardOpensTheKindsScreen_data() {
            return [{
                    "tag": "task",
                    "kind": "task",
                    "screen": "TaskScreen"
                }, {
                    "tag": "list",
                    "kind": "itemList",
                    "screen": "ItemListScreen"
                }, {
                    "tag": "basic",
                    "kind": "goalBasic",
                    "screen": "BasicGoalScreen"
                }, {
                    "tag": "accumulate",
                    "kind": "goalAccumulate",
                    "screen": "AccumulateGoalScreen"
                }, {
                    "tag": "position",
                    "kind": "goalPosition",
                    "screen": "PositionGoalScreen"
                }, {
                    "tag": "compound",
                    "kind": "goalCompound",
                    "screen": "CompoundGoalScreen"
                }, {
                    "tag": "value",
                    "kind": "goalValue",
                    "screen": "ValueGoalScreen"
                }, {
                    "tag": "interval",
                    "kind": "goalInterval",
                    "screen": "IntervalGoalScreen"
                }];
        }

        function test_tappingACardOpensTheKindsScreen(data) {
            const space = testData.createSpace("Home", "HOME", 0xff2e7d32);
            if (data.kind === "task")
                testData.createTask(space, "The item");
            else if (data.kind === "itemList")
                testData.createList(space, "The item", ["Milk"]);
            else
                testData.createGoal(space, data.kind, "The item");
            const stack = createTemporaryObject(spaceComponent, root, {
                "spaceId": space
            });
            const list = named(stack.currentItem, "spaceItemList");
            tryCompare(named(list, "itemCards"), "count", 1);
            tryVerify(() => cardTitled(list, "The item").cardModel.spaceKnown, 5000, "space known");
            const card = cardTitled(list, "The item");
            compare(card.objectName, data.kind + "Card");
            compare(card.tint.toString(), "#2e7d32");
            // On the title: the rest of a card may be its own controls (a list's entries).
            mouseClick(named(card, "cardTitle"));
            tryCompare(stack, "depth", 2);
            compare(stack.currentItem.objectName, data.screen);
            compare(named(stack.currentItem, "itemScreenTitle").text, "The item");
        }
    }
}
