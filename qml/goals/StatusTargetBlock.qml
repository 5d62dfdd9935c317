import QtQuick
import QtQuick.Layouts
import Orvanti

// The status slot of a goal's detail screen: a StatusTargetRow of the goal's figures, 16 units below
// what precedes it; nothing, taking no space, while they are not known. It never hides itself: the
// body's section shows what its item shows, and a hidden item would keep the section hidden.
Item {
    id: block

    required property GoalViewModel goalModel
    readonly property bool shown: Object.keys(goalModel.statusTarget).length > 0

    objectName: "statusTargetBlock"
    implicitHeight: shown ? statusRow.implicitHeight + 16 : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: shown ? qsTr("Status %1").arg(goalModel.statusTarget.statusValue || "") : ""

    StatusTargetRow {
        id: statusRow
        visible: block.shown
        y: 16
        width: block.width
        statusData: block.goalModel.statusTarget
    }
}
