import QtQuick
import Orvanti

// A value goal's detail screen.
SpaceItemScreen {
    id: goalScreen
    objectName: "ValueGoalScreen"

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
}
