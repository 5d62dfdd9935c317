import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The sidebar: Home, the spaces with a menu each, the contexts settings and About. It is told
// whether the layout is wide and the navigation stacks to open screens on: `contentNavigator` in the
// wide layout, `rootNavigator` in the narrow one (there the content stack too, whose first page holds
// the drawer). Nothing here closes the drawer of the narrow layout: pages open above it.
Rectangle {
    id: sidebar

    property bool wide: true
    property StackView contentNavigator: null
    property StackView rootNavigator: null
    readonly property alias model: sidebarModel
    readonly property alias addItemFlow: addFlow

    // The search entry was chosen: the shell opens quick find.
    signal findRequested

    color: AppTheme.surfaceContainerLow

    SidebarViewModel {
        id: sidebarModel
    }

    // A page of a stack closes itself through its `done` signal.
    function pushOn(stack, component, properties) {
        if (!stack)
            return null;
        const page = stack.push(component, properties);
        if (page)
            page.done.connect(() => {
                if (stack.currentItem === page)
                    stack.pop();
            });
        return page;
    }
    function pushScreen(component, properties) {
        return pushOn(wide ? contentNavigator : rootNavigator, component, properties);
    }
    function goToScreen(component, properties) {
        if (wide && contentNavigator)
            contentNavigator.pop(null);
        return pushScreen(component, properties);
    }
    function showModal(component, properties) {
        if (wide)
            return sheet.show(component, properties);
        return pushOn(rootNavigator, component, properties);
    }

    // Keyboard focus on Home (the drawer opening).
    function focusFirstEntry() {
        homeEntry.forceActiveFocus(Qt.TabFocusReason);
    }
    // Keyboard focus on the highlighted entry (coming from the content area).
    function focusCurrentEntry() {
        for (let i = 0; i < spaceRows.count; ++i) {
            const row = spaceRows.itemAt(i);
            if (row && row.highlighted) {
                row.forceActiveFocus(Qt.OtherFocusReason);
                return;
            }
        }
        focusFirstEntry();
    }

    function goHome() {
        sidebarModel.showHome();
        const stack = wide ? contentNavigator : rootNavigator;
        if (stack)
            stack.pop(null);
    }
    function openSpace(spaceId, spaceName) {
        sidebarModel.showSpace(spaceId);
        return goToScreen(screenComponent("../space/SpaceScreen.qml"), {
            "spaceId": spaceId,
            "spaceName": spaceName
        });
    }
    function editSpace(spaceId) {
        return showModal(screenComponent("../space/SpaceFormScreen.qml"), {
            "spaceId": spaceId
        });
    }
    function addSpace() {
        return showModal(screenComponent("../space/SpaceFormScreen.qml"), {});
    }
    function openContexts() {
        return pushScreen(screenComponent("../contexts/ContextsSettingsScreen.qml"), {});
    }
    function openDataSettings() {
        return pushScreen(screenComponent("../interchange/DataSettingsScreen.qml"), {});
    }
    function openSyncSettings() {
        return pushScreen(screenComponent("../sync/SyncSettingsScreen.qml"), {});
    }
    // Asks where to write the space's calendar, then exports it; the result shows as a message.
    function exportSpace(code, name) {
        const dialog = spaceExportDialog.get();
        spaceExportDialog.spaceCode = code;
        dialog.title = qsTr("Export %1").arg(name);
        dialog.path = spaceTransfer.documentsFolder + "/" + code + ".ics";
        dialog.open();
    }

    // The screens opened from here are made from their files the first time one is opened, not
    // loaded with the window: a run opens few of them, and loading them all made the start slower.
    property var screenComponents: ({})
    function screenComponent(file) {
        if (!screenComponents[file])
            screenComponents[file] = Qt.createComponent(Qt.resolvedUrl(file));
        return screenComponents[file];
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: entries.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("Navigation")

            ColumnLayout {
                id: entries
                width: parent.width
                spacing: 0

                Item {
                    Layout.preferredHeight: 8
                }

                SidebarEntry {
                    id: searchEntry
                    objectName: "searchEntry"
                    Layout.fillWidth: true
                    text: qsTr("Search")
                    iconName: "search"
                    Accessible.name: qsTr("Search every space")
                    onClicked: sidebar.findRequested()

                    Label {
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Ctrl+K")
                        font.pixelSize: 11
                        color: AppTheme.onSurfaceVariant
                        Accessible.ignored: true
                    }
                }

                SidebarEntry {
                    id: homeEntry
                    objectName: "homeEntry"
                    Layout.fillWidth: true
                    text: qsTr("Home")
                    iconName: "home_outlined"
                    highlighted: sidebarModel.homeHighlighted
                    onClicked: sidebar.goHome()
                }

                SidebarSection {
                    objectName: "spacesSection"
                    Layout.fillWidth: true
                    title: qsTr("Spaces")
                    expanded: true
                    headerControls: IconButton {
                        objectName: "addSpaceButton"
                        iconName: "add"
                        iconSize: 18
                        tonal: true
                        toolTip: qsTr("Add Space")
                        onClicked: sidebar.addSpace()
                    }

                    // A positioner, not the section's layout, holds the rows: a layout would keep
                    // pointers to rows a removed space freed.
                    Column {
                        Layout.fillWidth: true
                        Repeater {
                            id: spaceRows
                            objectName: "spaceRows"
                            model: sidebarModel.spaces

                            SpaceRow {
                                objectName: "spaceRow_" + model.spaceId
                                width: parent.width
                                spaceId: model.spaceId
                                spaceName: model.name
                                iconKind: model.iconKind
                                iconText: model.iconText
                                spaceColor: model.hasColor ? model.spaceColor : AppTheme.primary
                                highlighted: model.highlighted
                                onOpenRequested: sidebar.openSpace(spaceId, spaceName)
                                onEditRequested: sidebar.editSpace(spaceId)
                                onAddItemRequested: addFlow.start(spaceId)
                                onExportRequested: sidebar.exportSpace(model.code, spaceName)
                            }
                        }
                    }
                }

                SidebarSection {
                    objectName: "settingsSection"
                    Layout.fillWidth: true
                    title: qsTr("Settings")
                    expanded: false

                    SidebarEntry {
                        objectName: "contextsEntry"
                        Layout.fillWidth: true
                        text: qsTr("Contexts")
                        iconName: "layers_outlined"
                        onClicked: sidebar.openContexts()
                    }
                    SidebarEntry {
                        objectName: "dataEntry"
                        Layout.fillWidth: true
                        text: qsTr("Your data")
                        iconName: "import_export"
                        onClicked: sidebar.openDataSettings()
                    }
                    SidebarEntry {
                        objectName: "syncEntry"
                        Layout.fillWidth: true
                        text: qsTr("Sync")
                        iconName: "sync"
                        onClicked: sidebar.openSyncSettings()
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.outlineVariant
        }
        SyncStatusRow {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            sync: syncStatus.sync
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 0

            IconButton {
                objectName: "aboutButton"
                iconName: "info_outline"
                iconSize: 18
                toolTip: qsTr("About")
                onClicked: aboutDialog.open()
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    ModalSheet {
        id: sheet
        objectName: "modalSheet"
    }

    // Made when first opened, as the export dialog below.
    LazyPopup {
        id: aboutDialog
        host: sidebar
        source: Qt.resolvedUrl("../shell/AboutAppDialog.qml")
    }

    SyncStatusModel {
        id: syncStatus
    }

    DataTransferViewModel {
        id: spaceTransfer
        onStateChanged: if (!busy && message.length > 0) exportToast.show(message)
    }
    LazyPopup {
        id: spaceExportDialog
        host: sidebar
        source: Qt.resolvedUrl("../interchange/PathDialog.qml")
        properties: ({
                "objectName": "spaceExportDialog",
                "hint": qsTr("The space's tasks, lists and goals as one iCalendar file."),
                "acceptText": qsTr("Export")
            })
        // The space whose calendar is being exported.
        property string spaceCode
        onCreated: dialog => dialog.chosen.connect(path => spaceTransfer.exportTo(path, spaceExportDialog.spaceCode, false))
    }
    Toast {
        id: exportToast
        objectName: "spaceExportToast"
    }

    // Adds an item to a space from its menu; the form opens where the space screen would.
    AddItemFlow {
        id: addFlow
        objectName: "sidebarAddItemFlow"
        navigator: sidebar.wide ? sidebar.contentNavigator : sidebar.rootNavigator
    }
}
