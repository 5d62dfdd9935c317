import QtQuick
import QtQuick.Layouts
import Orvanti

// A list's card: title, flag and the list's menu, then the description (four lines at most) and the
// first four unchecked entries. Tapping an entry toggles it; the rest of the card opens the list.
ItemCard {
    id: card

    kind: "itemList"
    actions: Component {
        ItemListActions {
            objectName: "cardListActions"
            item: card.item
            onDetailScreen: false
            button.iconSize: 20
            onEditRequested: (spaceId, list) => card.formRequested("ItemListFormScreen", {
                                                                         "spaceId": spaceId,
                                                                         "list": list
                                                                     })
        }
    }

    ItemListBody {
        objectName: "cardListBody"
        Layout.fillWidth: true
        item: card.item
    }
}
