import QtQuick
import QtQuick.Controls
import Orvanti

// The root of the content area: it always shows the home screen.
Page {
    id: router
    objectName: "contentRouter"

    // Where item screens go: the content stack in the wide layout, the root stack in the narrow one.
    property StackView navigator: StackView.view

    HomeScreen {
        anchors.fill: parent
        navigator: router.navigator
    }
}
