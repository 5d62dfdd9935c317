import QtQuick
import QtQuick.Controls
import Orvanti

// One row of an activity list: its text in the small body style and, for a row with an action, a
// small icon button at its right end that a tap on the row shows and a second tap hides again
// (hidden at first). A user comment's action edits it (`edit_outlined`), a tracker entry's deletes it
// (`delete_outline`); an action comment (italics, outline colour) and a day count have none. The
// row is reached by Tab; Enter or Space toggles its button.
FocusScope {
    id: row

    property string text
    property bool italic: false
    property color textColor: AppTheme.onSurfaceVariant
    // "edit" or "delete"; empty for a row without an action.
    property string action
    // What the row is, for the action's accessible name ("comment", "entry").
    property string subject: "entry"
    property bool revealed: false
    readonly property alias actionButton: button

    signal actionTriggered

    function toggle() {
        if (action !== "")
            revealed = !revealed;
    }

    implicitHeight: Math.max(label.implicitHeight + 2, revealed ? button.implicitHeight : 0)
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: action === "" ? "" : (revealed ? qsTr("Action shown") : qsTr("Enter shows the action"))
    // A reused delegate starts hidden again.
    ListView.onReused: revealed = false
    // A hidden button holds no focus: the row keeps it (the row would otherwise hand the focus on to
    // its hidden button the next time it takes it).
    onRevealedChanged: {
        if (!revealed)
            button.focus = false;
    }
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Keys.onSpacePressed: toggle()
    onActiveFocusChanged: {
        if (activeFocus && row.ListView.view && row.ListView.view.ensureVisible)
            row.ListView.view.ensureVisible(row);
    }

    MouseArea {
        objectName: "activityRowArea"
        anchors.fill: parent
        enabled: row.action !== ""
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: row.toggle()
    }
    Text {
        id: label
        objectName: "activityRowText"
        anchors.left: parent.left
        anchors.right: button.visible ? button.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: button.visible ? 4 : 0
        topPadding: 2
        text: row.text
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.italic: row.italic
        color: row.textColor
    }
    IconButton {
        id: button
        objectName: "activityRowAction"
        visible: row.revealed
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: row.action === "edit" ? "edit_outlined" : "delete_outline"
        iconSize: 16
        padding: 6
        implicitWidth: 28
        implicitHeight: 28
        toolTip: row.action === "edit" ? qsTr("Edit comment") : qsTr("Delete entry")
        accessibleName: (row.action === "edit" ? qsTr("Edit %1 %2") : qsTr("Delete %1 %2")).arg(row.subject).arg(row.text)
        onClicked: row.actionTriggered()
    }
    FocusRing {
        control: row
        inset: -2
        radius: 4
    }
}
