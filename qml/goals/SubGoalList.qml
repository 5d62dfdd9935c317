import QtQuick
import QtQuick.Layouts
import Orvanti

// A compound goal's sub-goals, one row each in the order they are stored; nothing without any.
ColumnLayout {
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
            Layout.fillWidth: true
            item: model.item
        }
    }
}
