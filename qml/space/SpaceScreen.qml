import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// One space's items as cards, best-ranked first, with an add button while any item kind is on.
Page {
    id: screen
    objectName: "spaceScreen"

    property string spaceId
    // Shown until the space itself has loaded.
    property string spaceName

    signal done

    readonly property alias addItemFlow: addFlow

    // Adds an item to this space.
    function startAddItemFlow() {
        addFlow.start(screen.spaceId);
    }

    title: model.title !== "" ? model.title : spaceName
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: {
        if (StackView.index > 0)
            done();
    }

    background: Rectangle {
        color: AppTheme.surface
    }

    SpaceScreenModel {
        id: model
        spaceId: screen.spaceId
    }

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
                toolTip: qsTr("Back")
                visible: screen.StackView.index > 0
                onClicked: screen.done()
            }
            Label {
                objectName: "spaceScreenTitle"
                Layout.fillWidth: true
                Layout.leftMargin: screen.StackView.index > 0 ? 0 : 12
                text: model.title !== "" ? model.title : screen.spaceName
                elide: Text.ElideRight
                font.pixelSize: 22
                color: AppTheme.onSurface
            }
        }
    }

    SpaceItemList {
        id: itemList
        objectName: "spaceItemList"
        anchors.fill: parent
        focus: true
        listName: qsTr("Items of %1").arg(screen.title)
        listModel: model
        onOpenItem: (screenName, item) => itemScreens.open(screen.StackView.view, screenName, item)
        onOpenForm: (formName, properties) => itemForms.open(screen.StackView.view, formName, properties)
        onOpenTaskForm: properties => taskForms.open(screen.StackView.view, properties)
    }

    RoundButton {
        objectName: "addItemButton"
        visible: model.canAddItems
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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

    ItemScreens {
        id: itemScreens
    }
    ItemForms {
        id: itemForms
        objectName: "itemForms"
    }
    TaskForms {
        id: taskForms
    }
    AddItemFlow {
        id: addFlow
        objectName: "addItemFlow"
        navigator: screen.StackView.view
    }
}
