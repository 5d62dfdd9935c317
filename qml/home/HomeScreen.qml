import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The ten most relevant items of All of Me, a context or a space, with the filter at the bottom. The
// filter is declared after the list and the add button (not as the page's footer), so Tab reaches it
// after the cards, in the order they are seen from top to bottom.
Page {
    id: screen
    objectName: "homeScreen"

    // The stack that item screens are pushed on.
    property var navigator: StackView.view
    readonly property alias addItemFlow: addFlow

    // Adds an item to one of the spaces (or to the only one).
    function startAddItemFlow() {
        addFlow.start("");
    }

    title: model.title
    Accessible.name: title

    background: Rectangle {
        color: AppTheme.surface
    }

    HomeScreenModel {
        id: model
        objectName: "homeScreenModel"
    }

    header: ToolBar {
        implicitHeight: 56
        Material.elevation: 0
        background: Rectangle {
            color: AppTheme.surface
        }
        Label {
            objectName: "homeTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: parent.right
            text: model.title
            elide: Text.ElideRight
            font.pixelSize: 22
            color: AppTheme.onSurface
        }
    }

    NoSpacesContent {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: filterBar.top
        visible: model.noSpaces
    }

    SpaceItemList {
        id: itemList
        objectName: "homeItemList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: filterBar.top
        focus: true
        listName: qsTr("Items")
        visible: !model.noSpaces
        listModel: model
        emptyText: qsTr("No active items for the selected context")
        onOpenItem: (screenName, item) => itemScreens.open(screen.navigator, screenName, item)
        onOpenForm: (formName, properties) => itemForms.open(screen.navigator, formName, properties)
        onOpenTaskForm: properties => taskForms.open(screen.navigator, properties)
    }

    RoundButton {
        objectName: "addItemButton"
        visible: !model.noSpaces
        anchors.right: parent.right
        anchors.bottom: filterBar.top
        anchors.margins: 16
        width: 56
        height: 56
        Material.background: AppTheme.primaryContainer
        background.layer.enabled: false
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onPressed: event => itemList.backtabToLastCard(event)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add item")
        onClicked: screen.startAddItemFlow()
        ButtonShadow {}
        FocusRing {
            control: parent
            inset: -3
            radius: width / 2
        }
        contentItem: MaterialIcon {
            name: "add"
            size: 24
            color: AppTheme.onSurface
        }
    }

    HomeFilter {
        id: filterBar
        objectName: "homeFilter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        homeModel: model
    }

    ItemScreens {
        id: itemScreens
    }
    ItemForms {
        id: itemForms
    }
    AddItemFlow {
        id: addFlow
        objectName: "addItemFlow"
        navigator: screen.navigator
    }
    TaskForms {
        id: taskForms
    }
}
