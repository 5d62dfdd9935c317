import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// One sub-goal of a compound goal in a box framed in the primary colour: its title with its own
// actions (log a reading; "Edit" opens the sub-goal dialog instead of the form), then its progress
// row when it has a target.
Rectangle {
    id: row

    property var item
    readonly property alias goalModel: childModel
    readonly property alias actions: rowActions

    objectName: "childGoalRow"
    implicitHeight: column.implicitHeight + 12
    radius: 8
    color: "transparent"
    border.color: AppTheme.primary
    border.width: 1

    GoalViewModel {
        id: childModel
        item: row.item
    }

    ColumnLayout {
        id: column
        x: 10
        y: 6
        width: row.width - 20
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "childGoalTitle"
                Layout.fillWidth: true
                text: childModel.title
                elide: Text.ElideRight
                font.pixelSize: 14
                color: AppTheme.onSurface
            }
            GoalActions {
                id: rowActions
                objectName: "childGoalActions"
                goalModel: childModel
                editHandler: function () {
                    rowActions.dialog("subGoal").ask(true, childModel.title, childModel.targetText,
                                                     childModel.startingPositionText);
                }
            }
        }
        GoalProgress {
            Layout.fillWidth: true
            goalModel: childModel
            showsCount: false
        }
    }
}
