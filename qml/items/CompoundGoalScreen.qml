import QtQuick
import Orvanti

// A compound goal's detail screen.
SpaceItemScreen {
    id: goalScreen
    objectName: "CompoundGoalScreen"

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
}
