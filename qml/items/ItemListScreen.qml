import QtQuick
import Orvanti

// An item list's detail screen. Its description is in the medium body style and the variant colour.
SpaceItemScreen {
    objectName: "ItemListScreen"
    descriptionPixelSize: 14
    descriptionColor: AppTheme.onSurfaceVariant
}
