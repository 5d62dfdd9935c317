import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Your data in and out: export every space as iCalendar (a folder with one calendar per space, or one
// file), import calendars of other apps or Taskwarrior's export, back up the data file and restore a
// backup. Each action opens a file dialog; the result is said below the actions.
Page {
    id: screen
    objectName: "dataSettingsScreen"

    readonly property alias model: transfer
    // Set to export one space when opened from its menu.
    property string exportSpaceCode: ""

    signal done

    title: qsTr("Your data")
    Accessible.name: title
    StackView.onActivated: exportRow.forceActiveFocus(Qt.TabFocusReason)
    Keys.onEscapePressed: done()

    // Opens one of the file dialogs by name ("export", "export-folder", "import", "backup").
    function openDialog(name) {
        const dialogs = {
            "export": exportFileDialog,
            "export-folder": exportFolderDialog,
            "import": importDialog,
            "backup": backupDialog
        };
        if (dialogs[name])
            dialogs[name].open();
    }

    DataTransferViewModel {
        id: transfer
        onSummaryReady: summaryDialog.open()
    }

    header: ToolBar {
        implicitHeight: 56
        Material.elevation: 0
        Material.foreground: AppTheme.onSurface
        background: Rectangle {
            color: AppTheme.surface
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            spacing: 8

            IconButton {
                objectName: "backButton"
                iconName: "arrow_back"
                toolTip: qsTr("Back")
                onClicked: screen.done()
            }
            Label {
                Layout.fillWidth: true
                text: screen.title
                font.pixelSize: 22
                color: AppTheme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 4

        SwitchRow {
            id: perSpaceSwitch
            objectName: "perSpaceSwitch"
            Layout.fillWidth: true
            text: qsTr("Export one calendar file per space, into a folder")
            checked: true
        }
        ListRow {
            id: exportRow
            objectName: "exportRow"
            Layout.fillWidth: true
            text: qsTr("Export…")
            Accessible.name: qsTr("Export every space as iCalendar")
            onClicked: perSpaceSwitch.checked ? exportFolderDialog.open() : exportFileDialog.open()
        }

        Label {
            Layout.topMargin: 12
            text: qsTr("Import into")
            font.pixelSize: 13
            color: AppTheme.onSurfaceVariant
        }
        ComboBox {
            id: importTarget
            objectName: "importTargetBox"
            Layout.fillWidth: true
            Accessible.name: qsTr("Space to import into")
            textRole: "name"
            valueRole: "code"
            model: [{
                    "name": qsTr("A space for each calendar or project"),
                    "code": ""
                }].concat(transfer.spaceChoices)
        }
        ListRow {
            id: importRow
            objectName: "importRow"
            Layout.fillWidth: true
            text: qsTr("Import…")
            Accessible.name: qsTr("Import iCalendar files or a Taskwarrior export")
            onClicked: importDialog.open()
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.preferredHeight: 1
            color: AppTheme.outlineVariant
        }
        ListRow {
            objectName: "backUpRow"
            Layout.fillWidth: true
            text: qsTr("Back up now…")
            Accessible.name: qsTr("Back up the data file now")
            onClicked: backupDialog.open()
        }
        ListRow {
            objectName: "restoreRow"
            Layout.fillWidth: true
            text: qsTr("Restore from backup…")
            Accessible.name: qsTr("Restore the data from a backup")
            onClicked: restoreDialog.open()
        }

        ProgressBar {
            objectName: "transferProgress"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: transfer.busy
            indeterminate: transfer.progress < 0
            value: Math.max(0, transfer.progress)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Working")
        }
        Label {
            objectName: "transferMessage"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: text.length > 0
            text: transfer.message
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: transfer.failed ? AppTheme.error : AppTheme.onSurface
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    PathDialog {
        id: exportFolderDialog
        objectName: "exportFolderDialog"
        title: qsTr("Export every space into a folder")
        hint: qsTr("One calendar file (.ics) per space is written into this folder.")
        acceptText: qsTr("Export")
        path: transfer.documentsFolder + "/orvanti-export"
        onChosen: path => transfer.exportTo(path, screen.exportSpaceCode, true)
    }
    PathDialog {
        id: exportFileDialog
        objectName: "exportFileDialog"
        title: qsTr("Export into one file")
        hint: qsTr("Every space's calendar goes into this one iCalendar file.")
        acceptText: qsTr("Export")
        path: transfer.documentsFolder + "/orvanti-export.ics"
        onChosen: path => transfer.exportTo(path, screen.exportSpaceCode, false)
    }
    PathDialog {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Import")
        hint: qsTr("An iCalendar file (.ics), a Taskwarrior export (task export > tasks.json), or a folder of them. Nothing is written before you confirm.")
        acceptText: qsTr("Read", "verb: read the chosen files")
        path: transfer.documentsFolder + "/"
        onChosen: path => transfer.prepareImport([path], importTarget.currentValue)
    }
    PathDialog {
        id: backupDialog
        objectName: "backupDialog"
        title: qsTr("Back up now")
        hint: qsTr("A checked copy of all your data, readable by you alone.")
        acceptText: qsTr("Back up")
        path: transfer.documentsFolder + "/" + transfer.suggestedBackupName
        onChosen: path => transfer.backUpTo(path)
    }
    PathDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        title: qsTr("Restore from backup")
        hint: qsTr("The backup is checked before anything is replaced; you are asked once more.")
        acceptText: qsTr("Check", "verb: check the backup")
        path: transfer.documentsFolder + "/"
        onChosen: path => {
            confirmRestore.backup = path;
            confirmRestore.open();
        }
    }
    ConfirmDeleteDialog {
        id: confirmRestore
        property string backup
        objectName: "confirmRestoreDialog"
        title: qsTr("Replace your data?")
        text: qsTr("Everything now in Orvanti is replaced by the backup. The current data is kept as a backup beside the data file first.")
        destructive: true
        confirmText: qsTr("Replace")
        onAccepted: transfer.restoreFrom(backup)
    }
    ImportSummaryDialog {
        id: summaryDialog
        model: transfer
        returnFocusTo: importRow
    }
}
