import QtQuick
import Orvanti

// The dialogs of an item's activity: "Add comment", "Edit comment" and, before a tracker entry is
// deleted, "Delete entry?" (only "Delete" deletes; "Cancel" and dismissing keep the entry). Each is
// made the first time it is needed.
Item {
    id: holder

    required property string itemId
    // The list whose entries are deleted (an ActivityMergedList).
    property ActivityMergedList list: null
    property var made: ({})

    function dialog(name) {
        if (!made[name]) {
            const component = {
                "add": addComponent,
                "edit": editComponent,
                "deleteEntry": deleteEntryComponent
            }[name];
            made[name] = component.createObject(holder);
        }
        return made[name];
    }
    // The goals' "Add comment".
    function showAddCommentDialog() {
        dialog("add").ask();
    }
    function editComment(commentId, body) {
        dialog("edit").ask(commentId, body);
    }
    function confirmDeleteEntry(entryId) {
        const d = dialog("deleteEntry");
        d.entryId = entryId;
        d.open();
    }

    Component {
        id: addComponent
        AddCommentDialog {
            itemId: holder.itemId
        }
    }
    Component {
        id: editComponent
        EditCommentDialog {
            itemId: holder.itemId
        }
    }
    Component {
        id: deleteEntryComponent
        ConfirmDeleteDialog {
            property string entryId
            objectName: "confirmDeleteEntry"
            title: qsTr("Delete entry?")
            text: qsTr("This cannot be undone.")
            destructive: true
            onAccepted: {
                if (holder.list)
                    holder.list.deleteEntry(entryId);
            }
        }
    }
}
