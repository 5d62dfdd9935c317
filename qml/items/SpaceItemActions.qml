import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The item's actions in its detail screen's title bar: a menu with what the item's kind offers
// ("Mark done" for goals, "Delete checked items" for lists, "Delete" for all). Every delete asks
// first; a finished delete emits `deleted`, on which the screen closes.
RowLayout {
    id: actions

    // The item the screen shows now.
    property var item
    readonly property alias actionsModel: model
    readonly property Menu menu: menuPopup.popup
    readonly property alias button: menuButton

    readonly property ItemMenuEntry markDoneEntry: ItemMenuEntry {
        objectName: "markDoneEntry"
        text: qsTr("Mark done")
        iconName: "check"
        shown: model.canMarkDone
        onTriggered: model.markDone()
    }
    readonly property ItemMenuEntry deleteCheckedEntry: ItemMenuEntry {
        objectName: "deleteCheckedEntry"
        text: qsTr("Delete checked items")
        iconName: "playlist_remove"
        shown: model.isList
        enabled: model.hasCheckedEntries
        onTriggered: confirmDeleteChecked.open()
    }
    readonly property ItemMenuEntry deleteItemEntry: ItemMenuEntry {
        objectName: "deleteItemEntry"
        text: qsTr("Delete")
        iconName: "delete_outline"
        danger: true
        onTriggered: confirmDelete.open()
    }

    // The entries the menu offers, in order; each is listed while it is `shown`.
    property var menuEntries: [markDoneEntry, deleteCheckedEntry, deleteItemEntry]

    signal deleted

    spacing: 0

    SpaceItemActionsModel {
        id: model
        item: actions.item
        onItemDeleted: actions.deleted()
    }

    IconButton {
        id: menuButton
        objectName: "itemActionsButton"
        iconName: "more_vert"
        toolTip: qsTr("Item actions")
        enabled: actions.item !== undefined && !model.busy
        onClicked: menuPopup.open()
        Accessible.role: Accessible.ButtonMenu

        LazyPopup {
            id: menuPopup
            host: menuButton
            component: Component {
                Menu {
                    id: menu
                    objectName: "itemActionsMenu"
                    y: menuButton.height
                    x: menuButton.width - width
                    background: RaisedSurface {
                        implicitWidth: 220
                        implicitHeight: menu.Material.menuItemHeight
                        radius: 3
                        elevation: menu.Material.elevation
                    }

                    // Built each time it opens from the entries the item has now.
                    onAboutToShow: {
                        while (menu.count > 0)
                            menu.takeItem(0);
                        for (const entry of actions.menuEntries) {
                            if (entry.shown)
                                menu.addItem(entry);
                        }
                    }
                }
            }
        }
    }

    LazyPopup {
        id: confirmDelete
        host: actions
        component: Component {
            ConfirmDeleteDialog {
                objectName: "confirmDeleteItem"
                title: model.deleteTitle
                text: model.deleteText
                destructive: true
                onAccepted: model.deleteItem()
                onClosed: menuButton.forceActiveFocus()
            }
        }
    }

    LazyPopup {
        id: confirmDeleteChecked
        host: actions
        component: Component {
            ConfirmDeleteDialog {
                objectName: "confirmDeleteChecked"
                title: qsTr("Delete checked items?")
                text: qsTr("Checked items will be removed from this list, and deleted entirely if not on any other list.")
                destructive: true
                onAccepted: model.deleteCheckedItems()
                onClosed: menuButton.forceActiveFocus()
            }
        }
    }
}
