import QtQuick
import QtQuick.Layouts
import Orvanti

// The status slot of a goal's detail screen: a StatusTargetRow of the goal's figures, 16 units below
// what precedes it; nothing, taking no space, while they are not known.
Item {
    id: block

    required property GoalViewModel goalModel
    readonly property bool shown: Object.keys(goalModel.statusTarget).length > 0

    objectName: "statusTargetBlock"
    visible: shown
    implicitHeight: shown ? statusRow.implicitHeight + 16 : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: shown ? "Status " + (goalModel.statusTarget.statusValue || "") : ""

    StatusTargetRow {
        id: statusRow
        y: 16
        width: block.width
        statusData: block.goalModel.statusTarget
    }
}
