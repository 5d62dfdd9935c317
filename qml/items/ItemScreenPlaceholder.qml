import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// An item's detail screen until the kind's own screen arrives: a page titled with the item's title.
Page {
    id: screen

    property string screenName
    property string itemTitle

    objectName: screenName
    title: itemTitle
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: StackView.view.pop()

    header: ToolBar {
        implicitHeight: 56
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
                onClicked: screen.StackView.view.pop()
            }
            Label {
                objectName: "itemScreenTitle"
                Layout.fillWidth: true
                text: screen.itemTitle
                elide: Text.ElideRight
                font.pixelSize: 22
                color: AppTheme.onSurface
            }
        }
    }
}
