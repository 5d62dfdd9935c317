import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The title bar of a form: a close button, the title and the "Save" action.
ToolBar {
    id: bar

    property string title
    property bool saveEnabled: true

    signal closeClicked
    signal saveClicked

    implicitHeight: 56
    Material.elevation: 0
    // The Material tool bar draws its text for the primary colour; this one sits on the surface.
    Material.foreground: AppTheme.onSurface
    background: Rectangle {
        color: AppTheme.surface
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 8

        IconButton {
            objectName: "formCloseButton"
            iconName: "close"
            toolTip: qsTr("Close")
            onClicked: bar.closeClicked()
        }
        Label {
            objectName: "formTitle"
            Layout.fillWidth: true
            text: bar.title
            elide: Text.ElideRight
            font.pixelSize: 22
            color: AppTheme.onSurface
        }
        TextButton {
            objectName: "saveButton"
            text: qsTr("Save")
            Material.foreground: AppTheme.primary
            enabled: bar.saveEnabled
            onClicked: bar.saveClicked()
        }
    }
}
