import QtQuick
import Orvanti

// A position goal's detail screen.
SpaceItemScreen {
    id: goalScreen
    objectName: "PositionGoalScreen"

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
}
