import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The window frame: the sidebar beside the content in a wide window; an app bar with the sidebar
// in a drawer in a narrow one. The state object and the content area's stack outlive the switch
// between the two.
Item {
    id: shell

    // The application's root navigation stack (its first page holds the shell).
    property StackView rootNavigator
    readonly property alias shellState: stateObject
    readonly property string narrowTitle: activeContextTitle.title
    readonly property alias addItemFlow: addFlow

    // The stack that screens open on in the current layout.
    function currentNavigator() {
        return contentStack;
    }
    // Adds an item to the space whose screen is shown, else to a space chosen as on the home screen.
    function startAddItemFlow() {
        if (addFlow.spaceSheet.visible || addFlow.kindSheet.visible)
            return;
        const stack = currentNavigator();
        const page = stack ? stack.currentItem : null;
        addFlow.navigator = stack;
        addFlow.start(page && page.objectName === "spaceScreen" ? page.spaceId : "");
    }

    // Ctrl+N works from anywhere in the window.
    Shortcut {
        sequences: [StandardKey.New]
        onActivated: shell.startAddItemFlow()
    }

    // Quick find over the content area: Ctrl+F or Ctrl+K from anywhere, or the sidebar's search entry.
    function openQuickFind() {
        const router = contentStack.get(0);
        const chrome = router ? router.chrome : null;
        if (chrome)
            chrome.drawer.close();
        quickFind.open();
    }
    Shortcut {
        sequences: [StandardKey.Find, "Ctrl+K"]
        onActivated: shell.openQuickFind()
    }
    QuickFind {
        id: quickFind
        objectName: "quickFind"
        areaX: stateObject.wide ? stateObject.shownSidebarWidth + stateObject.resizeHandleWidth : 0
        areaWidth: stateObject.wide ? shell.width - areaX : shell.width
        onOpenItem: (item, screen) => foundItemScreens.open(shell.itemNavigator(), screen, item)
    }
    ItemScreens {
        id: foundItemScreens
    }
    AddItemFlow {
        id: addFlow
        objectName: "shellAddItemFlow"
    }

    // The sync needs a password this run does not know: asked for once, kept until Orvanti closes.
    SyncStatusModel {
        id: syncStatus
    }
    LazyPopup {
        id: syncPasswordDialog
        host: shell
        source: Qt.resolvedUrl("../sync/SyncPasswordDialog.qml")
        properties: ({
                "sync": syncStatus.sync
            })
    }
    Connections {
        target: syncStatus.sync
        function onStatusChanged() {
            if (syncStatus.sync.passwordNeeded && !syncPasswordDialog.opened)
                syncPasswordDialog.open();
        }
    }

    // Where item screens open: the content stack, in both layouts.
    function itemNavigator() {
        return contentStack;
    }

    AppShellState {
        id: stateObject
        windowWidth: shell.width
    }

    // The active context's name, or "All of me".
    ActiveContextTitleModel {
        id: activeContextTitle
    }

    // Tab stays in the sidebar or in the content area; F6 moves between the two, and on to the
    // undo toast's "Undo" while it shows (sidebar, content, toast, sidebar again).
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_F6)
            return;
        if (contentFence.activeFocus && undoToast.reachable) {
            event.accepted = true;
            undoToast.takeFocus();
            return;
        }
        if (!stateObject.wide || !layoutLoader.item)
            return;
        event.accepted = true;
        if (contentFence.activeFocus)
            layoutLoader.item.sidebar.focusCurrentEntry();
        else
            contentStack.currentItem.forceActiveFocus(Qt.OtherFocusReason);
    }

    // A control that goes away with what it showed hands the focus to its neighbour.
    FocusKeeper {}

    UndoToast {
        id: undoToast
        // F6 from the toast goes on to the sidebar, or to the content in the narrow layout.
        onNextRegionWanted: {
            if (stateObject.wide && layoutLoader.item)
                layoutLoader.item.sidebar.focusCurrentEntry();
            else
                contentStack.currentItem.forceActiveFocus(Qt.OtherFocusReason);
        }
    }
    // Ctrl+Z takes the newest one-tap change back (a text field keeps it for its own text).
    Shortcut {
        objectName: "undoShortcut"
        sequences: [StandardKey.Undo]
        onActivated: undoToast.model.undo()
    }

    // Made when first asked for, as the sync password dialog above.
    LazyPopup {
        id: shortcutsDialog
        host: shell
        source: Qt.resolvedUrl("ShortcutsDialog.qml")
    }
    Shortcut {
        objectName: "shortcutsShortcut"
        sequences: ["F1", "Ctrl+?"]
        onActivated: shortcutsDialog.open()
    }


    // The sidebar and its resize handle in the wide layout; nothing in the narrow one, whose app bar
    // and drawer sit on the content area's first page.
    Loader {
        id: layoutLoader
        objectName: "shellLayout"
        anchors.fill: parent
        active: shell.width > 0
        sourceComponent: stateObject.wide ? wideLayout : null
    }

    // The content area is one navigation stack that outlives the switch between the layouts, so the
    // screens open in it keep what they hold (typed text, scroll positions, open dialogs) when the
    // window is resized across the threshold. In the wide layout it sits beside the sidebar; in the
    // narrow one it fills the window, its first page carrying the app bar and the drawer, and the
    // screens opened on it cover both. Tab and Backtab go round inside it.
    TabFence {
        id: contentFence
        objectName: "contentFence"
        x: stateObject.wide ? stateObject.shownSidebarWidth + stateObject.resizeHandleWidth : 0
        width: shell.width - x
        height: shell.height
        visible: shell.width > 0

        StackView {
            id: contentStack
            objectName: "contentNavigator"
            anchors.fill: parent
            focus: true
            clip: true
            // Neither layout before the window has its width: at first the shell is 0 wide, which
            // would build the narrow layout (a whole second sidebar) only to drop it at once.
            initialItem: ContentRouter {
                narrowChrome: stateObject.wide || shell.width <= 0 ? null : narrowChromeComponent
            }
        }
    }

    Component {
        id: wideLayout

        Item {
            objectName: "wideLayout"

            readonly property alias sidebar: sidebar

            // Tab and Backtab go round inside the sidebar, as they do inside the content area.
            TabFence {
                id: sidebarFence
                objectName: "sidebarFence"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: stateObject.shownSidebarWidth

                AppSidebar {
                    id: sidebar
                    objectName: "sidebar"
                    anchors.fill: parent
                    wide: true
                    contentNavigator: contentStack
                    rootNavigator: shell.rootNavigator
                    onFindRequested: shell.openQuickFind()
                }
            }

            SidebarResizeHandle {
                id: resizeHandle
                objectName: "sidebarResizeHandle"
                anchors.left: sidebarFence.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: stateObject.resizeHandleWidth
                onDragged: dx => stateObject.dragBy(dx)
                onDragEnded: stateObject.endDrag()
            }
        }
    }

    // The narrow layout's app bar and the drawer that slides the sidebar in over the home screen.
    Component {
        id: narrowChromeComponent

        Item {
            objectName: "narrowLayout"

            readonly property alias drawer: drawer

            ToolBar {
                id: appBar
                objectName: "narrowAppBar"
                width: parent.width
                implicitHeight: 64
                Material.elevation: 0
                // A tinted bar, so the screen's own title below it reads as the page heading.
                background: Rectangle {
                    color: AppTheme.surfaceContainerLow
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: AppTheme.outlineVariant
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 16
                    spacing: 8

                    IconButton {
                        id: drawerButton
                        objectName: "drawerButton"
                        iconName: "menu"
                        toolTip: qsTr("Open navigation menu")
                        onClicked: {
                            drawer.open();
                            narrowSidebar.focusFirstEntry();
                        }
                    }
                    Label {
                        objectName: "narrowTitle"
                        Layout.fillWidth: true
                        text: shell.narrowTitle
                        elide: Text.ElideRight
                        font.pixelSize: 22
                        color: AppTheme.onSurface
                    }
                }
            }

            SidebarDrawer {
                id: drawer
                objectName: "sidebarDrawer"
                anchors.fill: parent
                onOpenedChanged: {
                    if (!opened)
                        drawerButton.forceActiveFocus(Qt.OtherFocusReason);
                }

                AppSidebar {
                    id: narrowSidebar
                    objectName: "sidebar"
                    anchors.fill: parent
                    wide: false
                    contentNavigator: null
                    rootNavigator: contentStack
                    onFindRequested: shell.openQuickFind()
                }
            }
        }
    }
}
