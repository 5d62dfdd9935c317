import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The keyboard shortcuts of the window (F1 or Ctrl+?): each key with what it does.
Dialog {
    id: dialog

    objectName: "shortcutsDialog"
    title: "Keyboard shortcuts"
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
        { "keys": "Ctrl+N", "action": "Add an item" },
        { "keys": "Ctrl+Z", "action": "Undo the last change" },
        { "keys": "F6", "action": "Move between the sidebar, the content and Undo" },
        { "keys": "Tab, Shift+Tab", "action": "Next or previous control" },
        { "keys": "Up, Down", "action": "Previous or next row or card" },
        { "keys": "Enter, Space", "action": "Open or choose" },
        { "keys": "Delete", "action": "Delete the focused list entry" },
        { "keys": "Menu, Shift+F10", "action": "Open the task's status menu" },
        { "keys": "Escape", "action": "Close or go back" },
        { "keys": "F1, Ctrl+?", "action": "Show these shortcuts" }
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
            text: "Close"
            onClicked: dialog.close()
        }
    }
}
