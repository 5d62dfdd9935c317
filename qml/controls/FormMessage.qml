import QtQuick
import QtQuick.Controls
import Orvanti

// A short message at the bottom of a screen that goes away by itself.
Popup {
    id: message

    property alias text: label.text

    function show(text) {
        label.text = text;
        open();
        hideTimer.restart();
    }

    x: (parent ? parent.width - width : 0) / 2
    y: parent ? parent.height - height - 24 : 0
    padding: 14
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        radius: 4
        color: AppTheme.inverseSurface
    }

    Label {
        id: label
        objectName: "formMessageText"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        color: AppTheme.inverseOnSurface
        font.pixelSize: 14
    }

    Timer {
        id: hideTimer
        interval: 4000
        onTriggered: message.close()
    }
}
