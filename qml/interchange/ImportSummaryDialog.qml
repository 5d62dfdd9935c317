import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// What an import will do, before anything is written: "{n} tasks and {m} lists into {space}" for each
// space, and what is skipped and why. "Cancel" writes nothing; "Import" writes it all in one step.
// The focus starts on "Import"; Escape cancels; the focus then goes back to `returnFocusTo`.
Dialog {
    id: dialog

    property DataTransferViewModel model: null
    // Where the focus goes when the dialog closes. The summary opens when the files have been read,
    // after the dialog that named them has closed, so the focus before it is no guide.
    property Item returnFocusTo: null

    objectName: "importSummaryDialog"
    title: model ? model.summaryTitle : ""
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(560, parent ? parent.width - 48 : 560)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    onOpened: importButton.forceActiveFocus(Qt.PopupFocusReason)
    onRejected: if (model) model.cancelImport()
    onAccepted: if (model) model.confirmImport()
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    onClosed: if (returnFocusTo) returnFocusTo.forceActiveFocus(Qt.PopupFocusReason)

    ScrollView {
        anchors.fill: parent
        implicitHeight: summaryColumn.implicitHeight
        clip: true

        ColumnLayout {
            id: summaryColumn
            width: dialog.availableWidth
            spacing: 6

            Repeater {
                model: dialog.model ? dialog.model.summaryLines : []
                Label {
                    required property string modelData
                    objectName: "summaryLine"
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    color: AppTheme.onSurface
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData
                }
            }
            Label {
                objectName: "skippedHeading"
                Layout.topMargin: 8
                visible: dialog.model && dialog.model.skippedLines.length > 0
                text: qsTr("Skipped")
                font.pixelSize: 14
                font.bold: true
                color: AppTheme.onSurfaceVariant
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: dialog.model ? dialog.model.skippedLines : []
                Label {
                    required property string modelData
                    Layout.fillWidth: true
                    text: "• " + modelData
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: AppTheme.onSurfaceVariant
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData
                }
            }
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "cancelImportButton"
            text: qsTr("Cancel")
            Accessible.name: qsTr("Cancel the import")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            id: importButton
            objectName: "confirmImportButton"
            text: qsTr("Import")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
