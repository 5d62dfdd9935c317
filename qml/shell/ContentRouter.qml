import QtQuick
import QtQuick.Controls
import Orvanti

// The root of the content area: it always shows the home screen. Coming back to it gives the focus
// back to where it was on the home screen.
Page {
    id: router
    objectName: "contentRouter"
    title: "Home"
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()

    // Where item screens go: the content stack in the wide layout, the root stack in the narrow one.
    property StackView navigator: StackView.view

    HomeScreen {
        anchors.fill: parent
        focus: true
        navigator: router.navigator
    }
}
