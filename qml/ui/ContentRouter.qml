import QtQuick
import QtQuick.Controls
import Orvanti

// The root of the content area: it always shows the home screen.
Page {
    objectName: "contentRouter"

    Label {
        objectName: "homeTitle"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        text: "All of Me"
        font.pixelSize: 22
        color: AppTheme.onSurface
    }
}
