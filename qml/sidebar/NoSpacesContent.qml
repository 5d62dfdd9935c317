import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// What the home screen shows while there is no space yet.
Item {
    objectName: "noSpacesContent"

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 0

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "dashboard_outlined"
            size: 48
            color: AppTheme.onSurfaceVariant
        }
        Item {
            Layout.preferredHeight: 16
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("No spaces yet")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 22
            color: AppTheme.onSurface
        }
        Item {
            Layout.preferredHeight: 8
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Spaces organize your tasks and goals into the different parts of your life or your projects, like work, health, or a side project. Use \"Add Space\" in the sidebar to create your first one.")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: AppTheme.onSurfaceVariant
        }
    }
}
