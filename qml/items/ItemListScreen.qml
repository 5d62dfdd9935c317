import QtQuick
import QtQuick.Controls
import Orvanti

// An item list's detail screen: the description in the medium body style and the variant colour,
// then every entry, the checked ones on request. The title bar carries the list's menu; its "Edit"
// opens the list form over the screen.
SpaceItemScreen {
    id: listScreen

    objectName: "ItemListScreen"
    descriptionPixelSize: 14
    descriptionColor: AppTheme.onSurfaceVariant

    actions: Component {
        ItemListActions {
            objectName: "itemActions"
            item: listScreen.screenModel.item
            onDetailScreen: true
            onDeleted: listScreen.close()
            onEditRequested: (spaceId, list) => forms.open(listScreen.StackView.view, "ItemListFormScreen", {
                                                                 "spaceId": spaceId,
                                                                 "list": list
                                                             })
        }
    }
    content: Component {
        ItemListEntries {
            item: listScreen.screenModel.item
            topGap: 8
        }
    }

    ItemForms {
        id: forms
    }
}
