import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// An item's card: the title row (title, flag, the kind's actions) in the shared frame. Each kind's
// own body joins below the title row with that kind's screens.
SpaceItemCard {
    id: itemCard

    property string kind

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        Label {
            objectName: "cardTitle"
            Layout.fillWidth: true
            text: itemCard.cardModel.title
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.Medium
            color: AppTheme.onSurface
        }
        FlaggedIcon {
            objectName: "cardFlag"
            flag: itemCard.cardModel.flag
            itemTitle: itemCard.cardModel.title
            onFlagChosen: name => itemCard.cardModel.setFlagged(name)
        }
        // The kind's actions menu comes with the kind's own screens.
        IconButton {
            objectName: "cardActions"
            iconName: "more_vert"
            iconSize: 20
            toolTip: "Actions"
            accessibleName: "Actions for " + itemCard.cardModel.title
            enabled: false
        }
    }
}
