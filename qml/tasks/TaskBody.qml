import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// A task card's body: the breadcrumb of a subtask, the description cut to `lineLimit` lines, the
// chip row and the subtasks block.
ColumnLayout {
    id: body

    // The task as a SpaceItemHandle.
    property var item
    property int lineLimit: 4
    readonly property alias taskModel: task

    signal openTask(var item)
    signal addSubtask

    spacing: 6

    TaskViewModel {
        id: task
        item: body.item
    }

    TaskBreadcrumb {
        objectName: "cardBreadcrumb"
        Layout.fillWidth: true
        taskId: task.hasParent ? task.taskId : ""
        onOpenTask: item => body.openTask(item)
    }
    DescriptionText {
        objectName: "cardDescription"
        Layout.fillWidth: true
        visible: task.description.trim() !== ""
        text: task.description
        lineLimit: body.lineLimit
        color: AppTheme.onSurfaceVariant
    }
    TaskChips {
        objectName: "cardChips"
        Layout.fillWidth: true
        chipList: task.chips
    }
    TaskSubtasks {
        objectName: "cardSubtasks"
        Layout.fillWidth: true
        taskModel: task
        onOpenTask: item => body.openTask(item)
        onAddSubtask: body.addSubtask()
    }
}
