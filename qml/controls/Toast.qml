import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A short message near the bottom of the window that never blocks: it takes no focus, stays above
// open dialogs and sheets, and goes away by itself or with its Dismiss button. Screen readers get it
// as an alert when it appears.
Popup {
    id: toast

    property alias text: label.text
    // How long the message stays, in milliseconds.
    property int timeout: 6000

    signal dismissed()
    // Emitted when the message appears, with the item screen readers should hear.
    signal appeared(Item alert)

    function show(message) {
        label.text = message;
        open();
        hideTimer.restart();
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height - 24 : 0
    z: 1000
    width: Math.min(implicitWidth, parent ? parent.width - 32 : implicitWidth)
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 6
    leftPadding: 16
    onOpened: toast.appeared(content)
    onClosed: {
        hideTimer.stop();
        toast.dismissed();
    }

    background: Rectangle {
        radius: 4
        color: AppTheme.inverseSurface
    }

    contentItem: RowLayout {
        id: content
        objectName: "toastContent"
        spacing: 8
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text

        Label {
            id: label
            objectName: "toastText"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            wrapMode: Text.Wrap
            color: AppTheme.inverseOnSurface
            font.pixelSize: 14
            Accessible.ignored: true
        }
        TextButton {
            objectName: "toastDismiss"
            text: qsTr("Dismiss")
            focusPolicy: Qt.NoFocus
            Material.foreground: AppTheme.inverseOnSurface
            onClicked: toast.close()
        }
    }

    Timer {
        id: hideTimer
        interval: toast.timeout
        onTriggered: toast.close()
    }
}
