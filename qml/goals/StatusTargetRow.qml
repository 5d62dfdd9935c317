import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The status-and-target block: the current value with its caption and note on the left, the target
// with its caption on the right when there is one. `statusData` is a GoalViewModel `statusTarget`.
RowLayout {
    id: row

    property var statusData: ({})
    readonly property bool hasNote: statusData.noteText !== undefined
    readonly property bool hasTarget: statusData.targetValue !== undefined

    objectName: "statusTargetRow"
    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: 2
        Label {
            objectName: "statusValue"
            Layout.fillWidth: true
            text: row.statusData.statusValue || ""
            font.pixelSize: 22
            font.weight: 600
            color: AppTheme.onSurface
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "statusCaption"
            Layout.fillWidth: true
            text: row.statusData.statusCaption || ""
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "statusNote"
            visible: row.hasNote
            Layout.fillWidth: true
            text: row.statusData.noteText || ""
            font.pixelSize: 12
            color: row.statusData.noteGood === true ? "#43A047" : row.statusData.noteGood === false ? "#E53935"
                                                                                       : AppTheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
    ColumnLayout {
        objectName: "targetColumn"
        visible: row.hasTarget
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: 2
        Label {
            objectName: "targetValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: row.statusData.targetValue || ""
            font.pixelSize: 22
            font.weight: 600
            color: AppTheme.onSurface
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "targetCaption"
            visible: text !== ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: row.statusData.targetCaption || ""
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
}
