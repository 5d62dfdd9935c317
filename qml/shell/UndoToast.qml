import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Says what a one-tap change did ("Deleted "Milk"") and offers "Undo" for about six seconds, longer
// while the pointer rests on it or its button has the focus. Ctrl+Z undoes the newest change of
// the run, with the toast shown or not; screen readers hear each message as an alert.
Popup {
    id: toast
    objectName: "undoToast"

    property UndoToastModel model: UndoToastModel {}
    property int timeout: 6000
    // F6 reaches "Undo" while it shows.
    readonly property bool reachable: opened && model.offersUndo
    // The control that had the focus before F6 brought it here; it gets it back when the toast
    // closes with the focus in it.
    property Item focusBefore: null

    signal nextRegionWanted

    function takeFocus() {
        focusBefore = toast.parent && toast.parent.Window.window ? toast.parent.Window.window.activeFocusItem : null;
        undoButton.forceActiveFocus(Qt.TabFocusReason);
    }
    onAboutToHide: {
        if (undoButton.activeFocus && focusBefore)
            focusBefore.forceActiveFocus(Qt.OtherFocusReason);
        focusBefore = null;
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    // Above the write-failure toast's place.
    y: parent ? parent.height - height - 24 : 0
    z: 999
    width: Math.min(implicitWidth, parent ? parent.width - 32 : implicitWidth)
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 6
    leftPadding: 16
    onOpened: toast.model.announce(content)

    Connections {
        target: toast.model
        function onMessageChanged() {
            toast.open();
            hideTimer.restart();
        }
    }

    background: Rectangle {
        radius: 4
        color: AppTheme.inverseSurface
    }

    contentItem: RowLayout {
        id: content
        objectName: "undoToastContent"
        spacing: 8
        Accessible.role: Accessible.AlertMessage
        Accessible.name: toast.model.message

        HoverHandler {
            id: hover
        }
        Label {
            objectName: "undoToastText"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            text: toast.model.message
            wrapMode: Text.Wrap
            color: AppTheme.inverseOnSurface
            font.pixelSize: 14
            Accessible.ignored: true
        }
        TextButton {
            id: undoButton
            objectName: "undoButton"
            visible: toast.model.offersUndo
            text: qsTr("Undo")
            Accessible.name: qsTr("Undo: %1").arg(toast.model.message)
            Material.foreground: AppTheme.inverseOnSurface
            // Escape closes the toast here rather than taking the screen behind it back.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape) {
                    event.accepted = true;
                    toast.close();
                } else if (event.key === Qt.Key_F6) {
                    event.accepted = true;
                    toast.nextRegionWanted();
                }
            }
            onClicked: {
                // Closed first, so the focus goes back before the toast says what the undo did.
                toast.close();
                toast.model.undo();
            }
        }
    }

    Timer {
        id: hideTimer
        interval: toast.timeout
        onTriggered: {
            // Not while the pointer rests on it or its button has the focus.
            if (hover.hovered || undoButton.activeFocus)
                restart();
            else
                toast.close();
        }
    }
}
