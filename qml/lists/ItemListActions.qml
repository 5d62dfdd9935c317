import QtQuick
import Orvanti

// A list's menu, on its card and in its detail screen's title bar: "Edit", "Delete checked items"
// (only on the detail screen, enabled while an entry is checked) and "Delete", which asks first.
// "Edit" asks for the list form through `editRequested` once the list's space is known; before
// that it does nothing.
SpaceItemActions {
    id: actions

    // False on a card.
    property bool onDetailScreen: true

    readonly property ItemMenuEntry editEntry: ItemMenuEntry {
        objectName: "editEntry"
        text: qsTr("Edit")
        iconName: "edit_outlined"
        onTriggered: {
            if (listActions.canEdit)
                actions.editRequested(listActions.spaceId, actions.item);
        }
    }

    // The list form for this list in the space `spaceId`.
    signal editRequested(string spaceId, var list)

    menuEntries: [editEntry, deleteCheckedEntry, deleteItemEntry]
    deleteCheckedEntry.shown: onDetailScreen
    button.accessibleName: qsTr("Actions for %1").arg(listActions.title)

    ItemListActionsModel {
        id: listActions
        item: actions.item
    }
}
