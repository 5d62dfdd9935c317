import QtQuick
import Orvanti

// An interval goal's detail screen.
SpaceItemScreen {
    id: goalScreen
    objectName: "IntervalGoalScreen"

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
}
