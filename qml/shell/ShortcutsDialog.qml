import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The keyboard shortcuts of the window (F1 or Ctrl+?): each key with what it does.
Dialog {
    id: dialog

    objectName: "shortcutsDialog"
    title: qsTr("Keyboard shortcuts")
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    onOpened: closeButton.forceActiveFocus(Qt.PopupFocusReason)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    readonly property var shortcuts: [
        { "keys": qsTr("Ctrl+N"), "action": qsTr("Add an item") },
        { "keys": qsTr("Ctrl+Z"), "action": qsTr("Undo the last change") },
        { "keys": qsTr("F6"), "action": qsTr("Move between the sidebar, the content and Undo") },
        { "keys": qsTr("Tab, Shift+Tab"), "action": qsTr("Next or previous control") },
        { "keys": qsTr("Up, Down"), "action": qsTr("Previous or next row or card") },
        { "keys": qsTr("Enter, Space"), "action": qsTr("Open or choose") },
        { "keys": qsTr("Delete"), "action": qsTr("Delete the focused list entry") },
        { "keys": qsTr("Menu, Shift+F10"), "action": qsTr("Open the task's status menu") },
        { "keys": qsTr("Escape"), "action": qsTr("Close or go back") },
        { "keys": qsTr("F1, Ctrl+?"), "action": qsTr("Show these shortcuts") }
    ]

    FocusReturn {
        popup: dialog
    }

    ColumnLayout {
        width: 380
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        Repeater {
            model: dialog.shortcuts
            delegate: RowLayout {
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 16
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.keys + ": " + modelData.action

                Label {
                    Layout.preferredWidth: 130
                    text: modelData.keys
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: AppTheme.onSurface
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    text: modelData.action
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: AppTheme.onSurfaceVariant
                    Accessible.ignored: true
                }
            }
        }
        TextButton {
            id: closeButton
            objectName: "shortcutsCloseButton"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 12
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }
}
