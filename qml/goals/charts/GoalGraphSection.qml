import QtQuick
import QtQuick.Layouts
import Orvanti

// The chart section of a goal's detail screen: the range selector at the right over the goal
// kind's chart of that range. A goal without entries (or whose space or tracker is not known yet)
// shows neither and takes no space. Choosing a range keeps it here and reports it through `rangeSelected`, so the
// screen's body can let its activity follow.
ColumnLayout {
    id: section

    // The goal as the detail screen shows it (a card's item handle).
    property var item
    // A GoalChartModel.Range; starts at one month.
    property int range: GoalChartModel.OneMonth
    readonly property alias chartModel: model
    readonly property bool hasChart: model.chart !== GoalChartModel.None

    signal rangeSelected(int range)

    objectName: "goalGraphSection"
    spacing: 8

    GoalChartModel {
        id: model
        objectName: "goalChartModel"
        item: section.item
        range: section.range
    }

    GraphRangeSelector {
        visible: section.hasChart
        Layout.alignment: Qt.AlignRight
        range: section.range
        onSelected: range => {
            section.range = range;
            section.rangeSelected(range);
        }
    }

    Loader {
        id: chart
        objectName: "goalChart"
        visible: section.hasChart
        Layout.fillWidth: true
        // The hour scale's first label stands above the columns.
        Layout.topMargin: model.chart === GoalChartModel.DayColumns ? 8 : 0
        Layout.bottomMargin: 16
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("Chart of the goal's history")
        Accessible.description: model.description
        sourceComponent: ({
                [GoalChartModel.Bars]: barsChart,
                [GoalChartModel.Increment]: incrementChart,
                [GoalChartModel.LetsGetThere]: letsGetThereChart,
                [GoalChartModel.DayColumns]: dayColumnsChart
            })[model.chart] ?? null
    }

    Component {
        id: barsChart
        BarsGraph {
            series: model.series
            downIsGood: model.downIsGood
        }
    }
    Component {
        id: incrementChart
        IncrementGoalChart {
            series: model.series
            counts: model.counts
            downIsGood: model.downIsGood
        }
    }
    Component {
        id: letsGetThereChart
        LetsGetThereGraph {
            series: model.series
            downIsGood: model.downIsGood
        }
    }
    Component {
        id: dayColumnsChart
        IntervalTimeGraph {
            days: model.days
        }
    }
}
