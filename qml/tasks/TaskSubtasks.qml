import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// A task's subtasks block: "Subtasks" with the count label and, when allowed, an add button; a
// divider; one row per subtask in display order. Nothing without subtasks.
ColumnLayout {
    id: block

    // The task's TaskViewModel.
    required property var taskModel
    // Room above the block (the detail screen sets it off from the description).
    property real topGap: 0

    signal openTask(var item)
    signal addSubtask

    visible: taskModel.subtasks.count > 0
    spacing: 2

    Item {
        visible: block.topGap > 0
        Layout.preferredHeight: block.topGap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            text: qsTr("Subtasks")
            font.pixelSize: 14
            font.weight: Font.Medium
            color: AppTheme.onSurface
            Accessible.role: Accessible.Heading
        }
        Label {
            objectName: "subtaskCount"
            Layout.fillWidth: true
            text: block.taskModel.subtaskCountLabel
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
        }
        IconButton {
            objectName: "addSubtaskButton"
            visible: block.taskModel.canAddSubtask
            iconName: "add"
            iconSize: 18
            toolTip: qsTr("Add subtask")
            accessibleName: qsTr("Add subtask to %1").arg(block.taskModel.title)
            onClicked: block.addSubtask()
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.outlineVariant
    }
    // A positioner, not the layout, holds the rows: a layout would keep pointers to rows the model
    // change freed.
    Column {
        Layout.fillWidth: true
        spacing: block.spacing
        Repeater {
            objectName: "subtaskRows"
            model: block.taskModel.subtasks
            SubtaskRow {
                objectName: "subtaskRow"
                width: parent.width
                onOpenTask: item => block.openTask(item)
            }
        }
    }
}
