import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The sidebar's sync status, shown once an account is set up: "Synced 10:42", "Syncing…", "Offline" or
// "Sync failed: {reason}" with "Retry". Tab stops on the status (read out as a status line) and on Retry.
// Retry sits under the status, so a long reason (or a long word of another language) keeps the width.
ColumnLayout {
    id: row

    property SyncController sync: null

    objectName: "syncStatusRow"
    visible: sync !== null && sync.active
    spacing: 0

    readonly property bool failed: sync !== null && sync.status === SyncController.Failed
    readonly property bool offline: sync !== null && sync.status === SyncController.Offline

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        MaterialIcon {
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 4
            name: row.failed ? "sync_problem" : row.offline ? "cloud_off" : "sync"
            size: 18
            color: row.failed ? AppTheme.error : AppTheme.onSurfaceVariant
            Accessible.ignored: true
        }
        Label {
            id: statusLabel
            objectName: "syncStatusText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: row.sync ? row.sync.statusText : ""
            elide: Text.ElideRight
            maximumLineCount: 3
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: row.failed ? AppTheme.error : AppTheme.onSurfaceVariant
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Sync status: %1").arg(text)

            FocusRing {
                control: statusLabel
            }
            ToolTip.visible: hoverArea.containsMouse && statusLabel.truncated
            ToolTip.text: text
            MouseArea {
                id: hoverArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }
    }
    TextButton {
        objectName: "syncRetryButton"
        Layout.leftMargin: 18
        visible: row.failed || row.offline
        text: qsTr("Retry")
        Accessible.name: qsTr("Retry the sync")
        onClicked: row.sync.syncNow()
    }
}
