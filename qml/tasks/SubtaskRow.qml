import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// One subtask in a task's subtasks block: its status button (a click toggles done, a long press
// opens the status menu), its title with chips, and its description cut to two lines. A click
// elsewhere, or Enter, opens the subtask.
FocusScope {
    id: row

    // A map of TaskViewModel's `subtasks`.
    required property var subtask

    signal openTask(var item)

    implicitHeight: layout.implicitHeight + 12
    activeFocusOnTab: true
    Keys.onReturnPressed: openTask(subtask.item)
    Keys.onEnterPressed: openTask(subtask.item)
    Accessible.role: Accessible.Button
    Accessible.name: "Open subtask " + subtask.title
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
    TapHandler {
        onTapped: row.openTask(row.subtask.item)
    }

    RowLayout {
        id: layout
        x: 0
        y: 6
        width: parent.width
        spacing: 4

        TaskStatusButton {
            objectName: "subtaskStatusButton"
            Layout.alignment: Qt.AlignTop
            actionsModel: actions
            iconSize: 20
            iconColor: AppTheme.onSurfaceVariant
            enabled: !actions.busy
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 4
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    objectName: "subtaskTitle"
                    text: row.subtask.title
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
                Layout.fillWidth: true
                visible: row.subtask.description !== ""
                text: row.subtask.description
                lineLimit: 2
                color: AppTheme.onSurfaceVariant
            }
        }
    }
}
