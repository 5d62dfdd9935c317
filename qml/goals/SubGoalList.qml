import QtQuick
import Orvanti

// A compound goal's sub-goals, one row each in the order they are stored; nothing without any.
Column {
    id: list

    required property GoalViewModel goalModel

    objectName: "subGoalList"
    spacing: 6
    visible: rows.count > 0

    Repeater {
        id: rows
        model: list.goalModel.subGoals
        ChildGoalRow {
            required property var model
            objectName: "childGoalRow_" + model.title
            width: list.width
            item: model.item
        }
    }
}
