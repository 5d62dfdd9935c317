import QtQuick
import Orvanti

// An accumulate goal's detail screen.
SpaceItemScreen {
    id: goalScreen
    objectName: "AccumulateGoalScreen"

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
}
