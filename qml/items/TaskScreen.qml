import QtQuick
import Orvanti

// A task's detail screen. Its description is in the medium body style and the variant colour.
SpaceItemScreen {
    objectName: "TaskScreen"
    descriptionPixelSize: 14
    descriptionColor: AppTheme.onSurfaceVariant
}
