import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: sectionComponent
        GoalGraphSection {
            width: 760
        }
    }
    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
        }
    }
    ItemScreens {
        id: screens
    }
    SignalSpy {
        id: rangeSpy
        signalName: "rangeSelected"
    }

    TestCase {
        id: test
        name: "GoalGraphSection"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testData.reset();
            rangeSpy.clear();
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        function section(goalId) {
            const made = createTemporaryObject(sectionComponent, root, {
                                                   "item": testData.itemHandle(goalId)
                                               });
            verify(made);
            rangeSpy.target = made;
            return made;
        }

        function test_goalWithoutEntriesShowsNoChartAndNoSelector() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalBasic", "Water the plants");
            const shown = section(goal);
            const model = named(shown, "goalChartModel");
            testData.settle();
            compare(model.chart, GoalChartModel.None);
            compare(named(shown, "graphRangeSelector").visible, false);
            compare(named(shown, "goalChart").item, null);
            compare(shown.implicitHeight, 0);

            // The first entry brings the chart and the selector.
            testData.logDailyEntries(goal, 1);
            tryCompare(model, "chart", GoalChartModel.Bars);
            verify(named(shown, "graphRangeSelector").visible);
            verify(named(shown, "barsPlot").visible);
        }

        function test_choosingARangeReportsItAndRedrawsTheChart() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalAccumulate", "Read pages");
            testData.logDailyEntries(goal, 200);
            const shown = section(goal);
            const model = named(shown, "goalChartModel");
            tryCompare(model, "chart", GoalChartModel.Increment);
            const line = named(shown, "incrementLinePlot");
            tryCompare(model, "description", "Line of the amount per day over 35 days from Feb 6 to Mar 12, "
                       + "with entries per day below. Highest 5, latest 5.");
            compare(named(shown, "range1M").checked, true);

            mouseClick(named(shown, "range6M"));
            compare(rangeSpy.count, 1);
            compare(rangeSpy.signalArguments[0][0], GoalChartModel.SixMonths);
            compare(shown.range, GoalChartModel.SixMonths);
            compare(named(shown, "range6M").checked, true);
            compare(named(shown, "range1M").checked, false);
            tryVerify(() => model.description.startsWith("Line of the amount per week over 31 weeks"));

            // Choosing the chosen range again reports nothing.
            mouseClick(named(shown, "range6M"));
            compare(rangeSpy.count, 1);

            // Keyboard: Right chooses the next range, Enter on a focused segment chooses it.
            named(shown, "range6M").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Right);
            compare(shown.range, GoalChartModel.OneYear);
            verify(named(shown, "range1Y").activeFocus);
            keyClick(Qt.Key_Right);
            compare(shown.range, GoalChartModel.AllTime);
            keyClick(Qt.Key_Right);
            compare(shown.range, GoalChartModel.AllTime);
            named(shown, "range1M").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            compare(shown.range, GoalChartModel.OneMonth);
            compare(rangeSpy.count, 4);
            compare(rangeSpy.signalArguments.map(args => args[0]), [GoalChartModel.SixMonths,
                                                                    GoalChartModel.OneYear,
                                                                    GoalChartModel.AllTime,
                                                                    GoalChartModel.OneMonth]);
        }

        function test_hoveringABucketShowsItsTooltip() {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, "goalBasic", "Stretch");
            testData.logDailyEntries(goal, 3, 2);
            const shown = section(goal);
            const model = named(shown, "goalChartModel");
            tryCompare(model, "chart", GoalChartModel.Bars);
            const bars = named(shown, "barsPlot");
            const tooltip = named(shown, "chartTooltip");
            compare(tooltip.visible, false);
            // The plot takes its width from the section's layout; hover only once it is drawn.
            tryVerify(() => bars.width > 100 && bars.height > 100);
            waitForRendering(bars);
            // Today's bucket is the last of 35, at the right end.
            const plotWidth = bars.width - 36 - 8;
            mouseMove(bars, 36 + plotWidth * (34.5 / 35), 150);
            tryCompare(tooltip, "visible", true);
            compare(bars.tooltipHeader, "Mar 12");
            compare(bars.tooltipLines, ["2"]);
            // A day without entries counts 0.
            mouseMove(bars, 36 + plotWidth * (0.5 / 35), 150);
            tryCompare(bars, "tooltipHeader", "Feb 6");
            compare(bars.tooltipLines, ["0"]);
            // Leaving the chart hides the tooltip.
            mouseMove(root, 5, root.height - 5);
            tryCompare(tooltip, "visible", false);
        }

        function test_everyGoalScreenShowsItsKindsChartAndPassesTheRangeOn_data() {
            return [{
                    "tag": "basic",
                    "kind": "goalBasic",
                    "screen": "BasicGoalScreen",
                    "chart": GoalChartModel.Bars
                }, {
                    "tag": "accumulate",
                    "kind": "goalAccumulate",
                    "screen": "AccumulateGoalScreen",
                    "chart": GoalChartModel.Increment
                }, {
                    "tag": "value",
                    "kind": "goalValue",
                    "screen": "ValueGoalScreen",
                    "chart": GoalChartModel.LetsGetThere
                }];
        }

        function test_everyGoalScreenShowsItsKindsChartAndPassesTheRangeOn(data) {
            const space = testData.createSpace("Home", "HOME");
            const goal = testData.createGoal(space, data.kind, "Goal");
            testData.logDailyEntries(goal, 10);
            const stack = createTemporaryObject(stackComponent, root);
            screens.open(stack, data.screen, testData.itemHandle(goal));
            tryCompare(stack, "busy", false);
            const screen = stack.currentItem;
            const shown = named(screen, "goalGraphSection");
            tryCompare(named(shown, "goalChartModel"), "chart", data.chart);
            verify(named(screen, "graphSection").visible);
            verify(named(shown, "graphRangeSelector").visible);
            // The body lays the section out by the next frame.
            tryVerify(() => shown.height > 220);
            compare(named(shown, "goalChart").Accessible.role, Accessible.Chart);
            mouseClick(named(shown, "range1Y"));
            compare(screen.body.bodyState.range, SpaceItemBodyState.OneYear);
        }
    }
}
