import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A space's screen until its item list arrives: a page titled with the space's name.
Page {
    id: screen
    objectName: "spaceScreen"

    property string spaceId
    property string spaceName

    signal done

    header: ToolBar {
        Material.elevation: 0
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
                toolTip: "Back"
                onClicked: screen.done()
            }
            Label {
                objectName: "spaceScreenTitle"
                Layout.fillWidth: true
                text: screen.spaceName
                elide: Text.ElideRight
                font.pixelSize: 22
                color: AppTheme.onSurface
            }
        }
    }
}
