import QtQuick
import QtQuick.Layouts
import Orvanti

// The head of a task's detail screen: the breadcrumb of a subtask, then the chip row.
ColumnLayout {
    id: metadata

    required property var taskModel

    signal openTask(var item)

    spacing: 8

    TaskBreadcrumb {
        objectName: "taskBreadcrumb"
        Layout.fillWidth: true
        taskId: metadata.taskModel.hasParent ? metadata.taskModel.taskId : ""
        onOpenTask: item => metadata.openTask(item)
    }
    TaskChips {
        id: chips
        objectName: "taskChips"
        Layout.fillWidth: true
        chipList: metadata.taskModel.chips
    }
    // Sets the block off from the description below.
    Item {
        visible: chips.visible
        Layout.preferredHeight: 2
    }
}
