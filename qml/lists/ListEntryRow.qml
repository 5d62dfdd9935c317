import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// One entry of a list: its check box and title, struck through and muted once checked. A tap,
// Space or Enter toggles it; a swipe from the end towards the start, or the Delete key, removes it
// at once. The row belongs to its entry (the rows are keyed by entry id), so a swipe under way
// stays with its entry while the list reloads. Up and Down move to the previous or next control.
SwipeDelegate {
    id: row

    required property string entryId
    required property string entryTitle
    required property bool entryChecked

    signal toggleRequested(string entryId)
    signal removeRequested(string entryId)

    objectName: "entryRow_" + entryTitle
    padding: 0
    leftPadding: 4
    rightPadding: 8
    topPadding: 2
    bottomPadding: 2
    implicitHeight: Math.max(36, contentItem.implicitHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    // Only the end side opens, and a swipe that gets there deletes.
    swipe.enabled: true
    swipe.transition: Transition {
        SmoothedAnimation {
            velocity: 4
            easing.type: Easing.InOutQuad
        }
    }

    onClicked: toggleRequested(entryId)
    swipe.onCompleted: removeRequested(entryId)

    Keys.onSpacePressed: toggleRequested(entryId)
    Keys.onReturnPressed: toggleRequested(entryId)
    Keys.onEnterPressed: toggleRequested(entryId)
    Keys.onDeletePressed: removeRequested(entryId)
    Keys.onDownPressed: event => moveFocus(event, true)
    Keys.onUpPressed: event => moveFocus(event, false)
    Accessible.role: Accessible.CheckBox
    Accessible.name: entryTitle
    Accessible.description: qsTr("Delete removes it")
    Accessible.checkable: true
    Accessible.checked: entryChecked
    // What stays true once a screen reader turns accessibility on (see ItemAccessibility).
    readonly property int accessibleRole: Accessible.CheckBox
    readonly property bool accessibleChecked: entryChecked
    Accessible.onToggleAction: toggleRequested(entryId)
    Accessible.onPressAction: toggleRequested(entryId)

    function moveFocus(event, forward) {
        const next = nextItemInFocusChain(forward);
        if (next && next !== row)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        else
            event.accepted = false;
    }

    contentItem: RowLayout {
        spacing: 10

        MaterialIcon {
            objectName: "entryCheckIcon"
            name: row.entryChecked ? "check_box" : "check_box_outline_blank"
            size: 22
            color: row.entryChecked ? AppTheme.primary : AppTheme.onSurfaceVariant
        }
        Label {
            objectName: "entryTitle"
            Layout.fillWidth: true
            text: row.entryTitle
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.strikeout: row.entryChecked
            color: row.entryChecked ? AppTheme.onSurfaceVariant : AppTheme.onSurface
        }
    }

    background: RowBackground {
        control: row
    }

    // Shown behind the row while it is swiped towards the start.
    swipe.right: Rectangle {
        objectName: "entryDeleteBackground"
        width: row.width
        height: row.height
        anchors.right: parent.right
        visible: row.swipe.position < 0
        radius: 4
        color: Qt.rgba(AppTheme.error.r, AppTheme.error.g, AppTheme.error.b, 0.14)

        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "delete_outline"
            size: 22
            color: AppTheme.error
        }
    }
}
