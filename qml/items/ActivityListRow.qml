import QtQuick
import Orvanti

// The delegate of an activity list (the rows of ActivityRowsModel) under a detail body's sections:
// a comment row (a user comment upright with its edit action, an action comment in italics in the
// outline colour without one), a tracker entry with its delete action when the kind offers one, or a
// basic goal's day count. It asks for the action; the screen opens the dialog.
ActivityRow {
    id: row

    required property int index
    required property int rowKind
    required property string rowId
    required property string rowText
    required property bool actionComment
    required property bool editable
    required property bool deletable
    required property string commentBody

    // A user comment to edit (its id and text), an entry to delete (its id).
    signal editRequested(string commentId, string body)
    signal deleteRequested(string entryId)

    objectName: "activityRow_" + index
    x: 16
    width: ListView.view ? ListView.view.width - 32 : implicitWidth
    // Comments stand 2 units below the row before.
    height: implicitHeight + (rowKind === ActivityRowsModel.Comment ? 2 : 0)
    text: rowText
    italic: actionComment
    textColor: actionComment ? AppTheme.outline : AppTheme.onSurfaceVariant
    action: editable ? "edit" : deletable ? "delete" : ""
    subject: rowKind === ActivityRowsModel.Comment ? "comment" : "entry"
    onActionTriggered: {
        revealed = false;
        if (editable)
            editRequested(rowId, commentBody);
        else if (deletable)
            deleteRequested(rowId);
    }
}
