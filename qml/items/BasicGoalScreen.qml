import QtQuick
import Orvanti

// A basic goal's detail screen.
SpaceItemScreen {
    id: goalScreen
    objectName: "BasicGoalScreen"

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
}
