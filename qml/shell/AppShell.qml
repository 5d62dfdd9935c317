import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The window frame: the sidebar beside the content in a wide window; an app bar with the sidebar
// in a drawer in a narrow one. The state object outlives the switch between the two.
Item {
    id: shell

    // The application's root navigation stack; the narrow layout opens screens there.
    property StackView rootNavigator
    readonly property alias shellState: stateObject
    readonly property string narrowTitle: activeContextTitle.title
    readonly property alias addItemFlow: addFlow

    // The stack that screens open on in the current layout.
    function currentNavigator() {
        if (!stateObject.wide)
            return shell.rootNavigator;
        return layoutLoader.item ? layoutLoader.item.contentNavigator : null;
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
        const narrowDrawer = layoutLoader.item ? layoutLoader.item.drawer : null;
        if (narrowDrawer)
            narrowDrawer.close();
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

    // Where item screens open: the content stack in the wide layout, the root stack in the narrow one.
    function itemNavigator() {
        const layout = layoutLoader.item;
        return layout && layout.contentNavigator ? layout.contentNavigator : shell.rootNavigator;
    }

    AppShellState {
        id: stateObject
        windowWidth: shell.width
        // Pages the narrow layout opened on the root stack would cover the wide layout's sidebar: they
        // close, and a space or the contexts screen opens again in the content area.
        onWideChanged: {
            const stack = shell.rootNavigator;
            if (!wide || !stack || stack.depth <= 1)
                return;
            const top = stack.currentItem;
            const space = top.objectName === "spaceScreen" ? [top.spaceId, top.spaceName] : null;
            const contexts = top.objectName === "contextsSettingsScreen";
            // After the switch of layouts has settled: the narrow layout that opened the pages is gone.
            Qt.callLater(() => {
                stack.pop(null, StackView.Immediate);
                const sidebar = layoutLoader.item ? layoutLoader.item.sidebar : null;
                if (!sidebar)
                    return;
                if (space)
                    sidebar.openSpace(space[0], space[1]);
                else if (contexts)
                    sidebar.openContexts();
            });
        }
    }

    // The active context's name, or "All of me".
    ActiveContextTitleModel {
        id: activeContextTitle
    }

    Loader {
        id: layoutLoader
        objectName: "shellLayout"
        anchors.fill: parent
        active: shell.width > 0
        sourceComponent: stateObject.wide ? wideLayout : narrowLayout
    }

    Component {
        id: wideLayout

        Item {
            objectName: "wideLayout"

            readonly property alias sidebar: sidebar
            readonly property alias contentNavigator: contentNavigator

            // Tab stays in the sidebar or in the content area; F6 moves between the two.
            Keys.onPressed: event => {
                if (event.key !== Qt.Key_F6)
                    return;
                event.accepted = true;
                if (contentFence.activeFocus)
                    sidebar.focusCurrentEntry();
                else
                    contentNavigator.currentItem.forceActiveFocus(Qt.OtherFocusReason);
            }

            AppSidebar {
                id: sidebar
                objectName: "sidebar"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: stateObject.shownSidebarWidth
                wide: true
                contentNavigator: contentNavigator
                rootNavigator: shell.rootNavigator
                onFindRequested: shell.openQuickFind()
            }

            SidebarResizeHandle {
                id: resizeHandle
                objectName: "sidebarResizeHandle"
                anchors.left: sidebar.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: stateObject.resizeHandleWidth
                onDragged: dx => stateObject.dragBy(dx)
                onDragEnded: stateObject.endDrag()
            }

            // The content area is its own navigation stack; its first page is the content router.
            // Tab and Backtab go round inside it instead of leaving for the sidebar.
            TabFence {
                id: contentFence
                objectName: "contentFence"
                anchors.left: resizeHandle.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom

                StackView {
                    id: contentNavigator
                    objectName: "contentNavigator"
                    anchors.fill: parent
                    focus: true
                    clip: true
                    initialItem: ContentRouter {}
                }
            }
        }
    }

    Component {
        id: narrowLayout

        Item {
            objectName: "narrowLayout"

            readonly property alias drawer: drawer

            Page {
                anchors.fill: parent
                title: shell.narrowTitle
                Accessible.name: title

                header: ToolBar {
                    objectName: "narrowAppBar"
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
                            toolTip: "Open navigation menu"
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

                ContentRouter {
                    anchors.fill: parent
                    navigator: shell.rootNavigator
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
                    rootNavigator: shell.rootNavigator
                    onFindRequested: shell.openQuickFind()
                }
            }
        }
    }
}
