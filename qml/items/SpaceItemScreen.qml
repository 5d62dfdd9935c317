import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The frame of every item's detail screen: a title bar in the colour of the item's space (the
// theme's primary when the space is missing) with the space icon, the selectable title and the
// item's actions, over the kind's scrolling body. The screen follows edits of its item made
// elsewhere; once the item is deleted elsewhere it keeps showing the item as it was opened.
// Back (the button, Escape, Alt+Left or the system's back key) and deleting the item close it.
Page {
    id: screen

    // The item as its card gave it.
    property var openedItem
    // The kind's description style: the small body style unless the kind asks for another.
    property real descriptionPixelSize: 12
    property color descriptionColor: AppTheme.onSurface
    // The kind's sections; a kind fills those it has, the description always shows.
    property Component graph: null
    property Component status: null
    property Component metadata: null
    property Component progress: null
    property Component content: null
    property Component activity: null
    // The activity list's rows and the delegate drawing one row, under the activity section.
    property var activityRows: null
    property Component activityDelegate: null
    // The kind's actions in the title bar, named "itemActions"; by default the shared item menu.
    property Component actions: Component {
        SpaceItemActions {
            objectName: "itemActions"
            item: model.item
            onDeleted: screen.close()
        }
    }

    readonly property alias screenModel: model
    readonly property alias body: bodyItem
    readonly property color spaceColor: model.spaceColor.valid ? model.spaceColor : AppTheme.primary
    // The low surface tinted with the space colour as a surface at card elevation is tinted.
    readonly property color screenColor: Qt.tint(AppTheme.surfaceContainerLow,
                                                 Qt.rgba(spaceColor.r, spaceColor.g, spaceColor.b, 0.05))

    function close() {
        const stack = screen.StackView.view;
        if (stack && stack.currentItem === screen)
            stack.pop();
    }

    focus: true
    title: model.title
    Accessible.name: model.title
    StackView.onActivated: forceActiveFocus()

    background: Rectangle {
        color: screen.screenColor
    }

    SpaceItemScreenModel {
        id: model
        objectName: "itemScreenModel"
        openedItem: screen.openedItem
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: screen.StackView.status === StackView.Active
        onActivated: screen.close()
    }

    header: ToolBar {
        objectName: "itemTitleBar"
        implicitHeight: Math.max(56, titleRow.implicitHeight + 8)
        Material.elevation: 0
        background: Rectangle {
            objectName: "itemTitleBarBackground"
            color: screen.screenColor
        }

        RowLayout {
            id: titleRow
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            spacing: 0

            IconButton {
                objectName: "backButton"
                iconName: "arrow_back"
                toolTip: qsTr("Back")
                onClicked: screen.close()
            }
            SpaceIcon {
                objectName: "itemSpaceIcon"
                visible: model.spaceKnown
                Layout.leftMargin: 4
                Layout.rightMargin: 8
                iconName: model.spaceIconName
                spaceName: model.spaceName
                spaceColor: screen.spaceColor
            }
            TextEdit {
                id: title
                objectName: "itemScreenTitle"
                Layout.fillWidth: true
                Layout.leftMargin: model.spaceKnown ? 0 : 8
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: model.title
                readOnly: true
                selectByMouse: true
                selectByKeyboard: true
                activeFocusOnTab: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.pixelSize: 22
                color: AppTheme.onSurface
                selectionColor: AppTheme.primaryContainer
                selectedTextColor: AppTheme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Loader {
                objectName: "kindActions"
                sourceComponent: screen.actions
            }
        }
    }

    SpaceItemBody {
        id: bodyItem
        objectName: "itemBody"
        anchors.fill: parent
        description: model.description
        descriptionPixelSize: screen.descriptionPixelSize
        descriptionColor: screen.descriptionColor
        graph: screen.graph
        status: screen.status
        metadata: screen.metadata
        progress: screen.progress
        content: screen.content
        activity: screen.activity
        activityRows: screen.activityRows
        activityDelegate: screen.activityDelegate
    }
}
