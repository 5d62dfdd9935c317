import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The sidebar: Home, the spaces, settings and the About button. It is told whether the layout is
// wide and, in the wide layout, the content area's navigation stack.
Rectangle {
    id: sidebar

    property bool wide: true
    property StackView contentNavigator: null

    color: AppTheme.surfaceContainerLow

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: entries.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: entries
                width: parent.width
                spacing: 0

                Item {
                    Layout.preferredHeight: 8
                }

                SidebarEntry {
                    objectName: "homeEntry"
                    Layout.fillWidth: true
                    text: "Home"
                    iconName: "home_outlined"
                    highlighted: true
                    onClicked: {
                        if (sidebar.contentNavigator)
                            sidebar.contentNavigator.pop(null);
                    }
                }

                SidebarSection {
                    objectName: "spacesSection"
                    Layout.fillWidth: true
                    title: "Spaces"
                    expanded: true
                    headerControls: IconButton {
                        objectName: "addSpaceButton"
                        iconName: "add"
                        iconSize: 18
                        tonal: true
                        toolTip: "Add Space"
                        // The space form comes with the sidebar's space list.
                        enabled: false
                    }
                }

                SidebarSection {
                    objectName: "settingsSection"
                    Layout.fillWidth: true
                    title: "Settings"
                    expanded: false

                    SidebarEntry {
                        objectName: "contextsEntry"
                        Layout.fillWidth: true
                        text: "Contexts"
                        iconName: "layers_outlined"
                        // The contexts settings screen is not part of the app yet.
                        enabled: false
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.outlineVariant
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 0

            IconButton {
                objectName: "aboutButton"
                iconName: "info_outline"
                iconSize: 18
                toolTip: "About"
                onClicked: aboutDialog.open()
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    AboutAppDialog {
        id: aboutDialog
    }
}
