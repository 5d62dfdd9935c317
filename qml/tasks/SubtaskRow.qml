import QtQuick
import QtQuick.Controls
import Orvanti

// One subtask in a task's subtasks block: its status button (a click toggles done, a long press
// opens the status menu), its title with chips, and its description cut to two lines. A click
// elsewhere, or Enter, opens the subtask.
FocusScope {
    id: row

    // A map of TaskViewModel's `subtasks`.
    required property var subtask

    signal openTask(var item)

    implicitHeight: Math.max(statusButton.height, texts.implicitHeight + 4) + 12
    activeFocusOnTab: true
    Keys.onReturnPressed: openTask(subtask.item)
    Keys.onEnterPressed: openTask(subtask.item)
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Open subtask %1").arg(subtask.title)
    Accessible.onPressAction: openTask(subtask.item)

    TaskActionsModel {
        id: actions
        item: row.subtask.item
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: hover.hovered ? AppTheme.hoverLayer
                             : "transparent"
        FocusRing {
            control: row
            inset: 0
            radius: 8
        }
    }
    HoverHandler {
        id: hover
    }
    // Takes the click, so the card around the block does not open its own task as well.
    MouseArea {
        anchors.fill: parent
        onClicked: row.openTask(row.subtask.item)
    }

    // Plain positioners: a Flow inside nested layouts asks for its height before it has its width,
    // which loops and leaves the description over the next row.
    TaskStatusButton {
        id: statusButton
        objectName: "subtaskStatusButton"
        y: 6
        actionsModel: actions
        iconSize: 20
        iconColor: AppTheme.onSurfaceVariant
        // Not disabled while a change is written (the model turns away a second one), so the
        // keyboard focus stays on it.
    }
    Column {
        id: texts
        x: statusButton.width + 4
        y: 6 + 4
        width: row.width - x
        spacing: 4
        Flow {
            width: parent.width
            spacing: 6
            Label {
                objectName: "subtaskTitle"
                width: Math.min(implicitWidth, parent.width)
                text: row.subtask.title
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: AppTheme.onSurface
            }
            Repeater {
                model: row.subtask.chips
                StatusChip {
                    required property var modelData
                    objectName: "subtaskChip"
                    label: modelData.label
                    chipColor: modelData.color
                    iconName: modelData.icon
                }
            }
        }
        DescriptionText {
            objectName: "subtaskDescription"
            width: parent.width
            visible: row.subtask.description !== ""
            text: row.subtask.description
            lineLimit: 2
            color: AppTheme.onSurfaceVariant
        }
    }
}
