import QtQuick
import QtQuick.Layouts
import Orvanti

// An item's description in a detail body, 4 units below the section before it. Without a
// description it is hidden and takes no space.
DescriptionText {
    id: block

    objectName: "descriptionBlock"
    visible: text.trim() !== ""
    Layout.fillWidth: true
    Layout.topMargin: 4
}
