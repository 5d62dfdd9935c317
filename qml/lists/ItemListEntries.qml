import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A list's entries: "No items yet" for a list without any, otherwise the entry rows. With a row limit
// (a card) the first unchecked entries and "+ {n} more"; without one (the detail screen) every
// unchecked entry, then "Show {n} more" for the checked ones, which once pressed follow them for as
// long as the block exists. Last, "Add item".
ColumnLayout {
    id: block

    // The list shown now.
    property var item
    // Negative for no limit.
    property int rowLimit: -1
    // Room above the first row.
    property real topGap: 0
    readonly property alias entriesModel: entries
    // The dialog that adds an entry, once "Add item" was pressed.
    readonly property var addDialog: addDialogPopup.popup

    objectName: "itemListEntries"
    spacing: 0

    // The keyboard stays in the rows when the focused one goes (deleted, or checked while checked
    // entries are hidden): the row now at its place takes the focus, else the last row, else "Add item".
    function focusRowAt(index) {
        if (rowRepeater.count > 0)
            rowRepeater.itemAt(Math.min(index, rowRepeater.count - 1)).forceActiveFocus(Qt.TabFocusReason);
        else
            addButton.forceActiveFocus(Qt.TabFocusReason);
    }

    ItemListEntriesModel {
        id: entries
        item: block.item
        rowLimit: block.rowLimit
    }

    Item {
        Layout.preferredHeight: block.topGap
        visible: block.topGap > 0
    }

    Label {
        objectName: "noEntries"
        visible: entries.empty
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        text: qsTr("No items yet")
        font.pixelSize: 12
        color: AppTheme.onSurfaceVariant
    }

    // A positioner, not the layout, holds the rows: a layout would keep pointers to rows the model
    // change freed.
    Column {
        Layout.fillWidth: true
        Repeater {
            id: rowRepeater
            objectName: "entryRows"
            model: entries.rows
            onItemRemoved: (index, item) => {
                if (item.activeFocus)
                    Qt.callLater(block.focusRowAt, index);
            }

            ListEntryRow {
                width: parent.width
                onToggleRequested: id => entries.toggle(id)
                onRemoveRequested: id => entries.remove(id)
            }
        }
    }

    Label {
        objectName: "moreEntries"
        visible: entries.moreCount > 0
        Layout.leftMargin: 4
        Layout.topMargin: 2
        text: qsTr("+ %1 more").arg(entries.moreCount)
        font.pixelSize: 12
        color: AppTheme.onSurfaceVariant
    }

    TextButton {
        objectName: "showCheckedButton"
        visible: block.rowLimit < 0 && entries.hiddenCheckedCount > 0
        text: qsTr("Show %1 more").arg(entries.hiddenCheckedCount)
        Accessible.name: qsTr("Show %1 more checked items").arg(entries.hiddenCheckedCount)
        Material.foreground: AppTheme.primary
        onClicked: entries.showCheckedEntries()
    }

    TextButton {
        id: addButton
        objectName: "addEntryButton"
        text: qsTr("Add item")
        Accessible.name: qsTr("Add item to %1").arg(entries.listTitle)
        Material.foreground: AppTheme.primary
        leftPadding: 8
        onClicked: addDialogPopup.get().ask()

        contentItem: RowLayout {
            spacing: 6
            MaterialIcon {
                name: "add"
                size: 20
                color: AppTheme.primary
            }
            Label {
                text: addButton.text
                font.pixelSize: 14
                font.weight: Font.Medium
                color: AppTheme.primary
            }
        }
    }

    LazyPopup {
        id: addDialogPopup
        host: block
        source: Qt.resolvedUrl("AddEntryDialog.qml")
        onCreated: dialog => dialog.entryChosen.connect(text => entries.add(text))
    }
}
