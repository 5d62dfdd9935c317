import QtQuick
import QtQuick.Layouts
import Orvanti

// A list card's body: the description cut to four lines, when there is one, then the first four
// unchecked entries.
ColumnLayout {
    id: body

    property var item
    readonly property alias entries: entriesBlock

    objectName: "itemListBody"
    spacing: 4

    DescriptionText {
        objectName: "cardDescription"
        visible: text.trim() !== ""
        Layout.fillWidth: true
        text: entriesBlock.entriesModel.listDescription
        lineLimit: 4
        color: AppTheme.onSurfaceVariant
    }
    ItemListEntries {
        id: entriesBlock
        Layout.fillWidth: true
        item: body.item
        rowLimit: 4
    }
}
