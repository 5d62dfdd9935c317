import QtQuick
import QtQuick.Controls
import Orvanti

// The root of the content area: it always shows the home screen. Coming back to it gives the focus
// back to where it was on the home screen. In the narrow layout it also carries the app bar and the
// drawer (`narrowChrome`), above the home screen and below the screens opened over it.
Page {
    id: router
    objectName: "contentRouter"
    title: qsTr("Home")
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()

    // Where item screens go: the stack this page is on.
    property StackView navigator: StackView.view
    // The narrow layout's app bar and drawer; none in the wide layout.
    property Component narrowChrome: null
    // The app bar and drawer when shown.
    readonly property Item chrome: chromeLoader.item
    readonly property real appBarHeight: 64

    topPadding: narrowChrome ? appBarHeight : 0

    // First in the focus chain, so Tab reaches the app bar before the home screen; it reaches up
    // over the padding the app bar takes.
    Loader {
        id: chromeLoader
        objectName: "narrowChrome"
        anchors.fill: parent
        anchors.topMargin: -router.topPadding
        z: 10
        active: router.narrowChrome !== null
        sourceComponent: router.narrowChrome
    }

    HomeScreen {
        anchors.fill: parent
        focus: true
        navigator: router.navigator
    }
}
