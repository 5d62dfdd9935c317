import QtQuick
import QtQuick.Controls
import Orvanti

// A task's chip row: priority, due date and recurrence, only those present; nothing without any.
Flow {
    id: chips

    // Maps of "label", "color", "icon" (TaskViewModel's chips).
    property var chipList: []

    spacing: 6
    visible: chipList.length > 0

    Repeater {
        model: chips.chipList
        StatusChip {
            required property var modelData
            objectName: "taskChip"
            label: modelData.label
            chipColor: modelData.color
            iconName: modelData.icon
        }
    }
}
