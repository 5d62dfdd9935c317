import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// One space in the sidebar: its icon and name, and a menu to add an item or edit the space.
ListRow {
    id: row

    property string spaceId
    property string spaceName
    // "emoji", "material" or "letter", and the emoji, icon name or letter to show.
    property string iconKind
    property string iconText
    property color spaceColor: AppTheme.primary
    property bool addItemEnabled: true
    // What the row is called for a screen reader: the name, or the "?" the icon shows for none.
    readonly property string spokenName: spaceName.length > 0 ? spaceName : "?"
    // Made on the first click: a long list of spaces would otherwise build a menu for each of them
    // with the sidebar.
    property Menu menu: null

    signal openRequested
    signal addItemRequested
    signal editRequested
    signal exportRequested

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 4
    Accessible.name: spokenName
    Accessible.description: qsTr("Space")
    onClicked: openRequested()
    // The menu key opens the row's menu.
    Keys.onMenuPressed: openMenu()

    function openMenu() {
        if (!row.menu)
            row.menu = menuComponent.createObject(menuButton);
        row.menu.open();
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: height / 2
        color: row.highlighted ? AppTheme.secondaryContainer : row.hovered ? AppTheme.hoverLayer : "transparent"

        FocusRing {
            control: row
            radius: height / 2
        }
    }

    contentItem: RowLayout {
        spacing: 8

        Item {
            objectName: "spaceRowIcon"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28

            Label {
                objectName: "spaceRowEmoji"
                anchors.centerIn: parent
                visible: row.iconKind === "emoji"
                text: row.iconKind === "emoji" ? row.iconText : ""
                font.pixelSize: 16
            }
            MaterialIcon {
                objectName: "spaceRowMaterial"
                anchors.centerIn: parent
                visible: row.iconKind === "material"
                name: row.iconKind === "material" ? row.iconText : ""
                size: 20
                color: AppTheme.legibleForeground(row.spaceColor, AppTheme.dark)
            }
            Label {
                objectName: "spaceRowLetter"
                anchors.centerIn: parent
                visible: row.iconKind === "letter"
                text: row.iconKind === "letter" ? row.iconText : ""
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: AppTheme.legibleForeground(row.spaceColor, AppTheme.dark)
            }
        }
        Label {
            objectName: "spaceRowName"
            Layout.fillWidth: true
            text: row.spaceName
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 14
            font.weight: row.highlighted ? Font.DemiBold : Font.Medium
            color: row.highlighted ? AppTheme.onSecondaryContainer : AppTheme.onSurface
        }
        IconButton {
            id: menuButton
            objectName: "spaceMenuButton"
            iconName: "more_vert"
            iconSize: 20
            toolTip: qsTr("Space menu")
            accessibleName: qsTr("Menu for space %1").arg(row.spokenName)
            onClicked: row.openMenu()
        }
    }

    Component {
        id: menuComponent

        Menu {
            id: menu
            objectName: "spaceMenu"
            title: qsTr("Menu for space %1").arg(row.spokenName)
            y: parent.height
            focus: true

            FocusReturn {
                popup: menu
            }
            background: RaisedSurface {
                implicitWidth: 200
                implicitHeight: menu.Material.menuItemHeight
                radius: 3
                elevation: menu.Material.elevation
            }

            MenuItem {
                id: addItemEntry
                objectName: "addItemEntry"
                text: qsTr("Add item")
                Accessible.role: Accessible.MenuItem
                Accessible.name: qsTr("Add item to %1").arg(row.spokenName)
                enabled: row.addItemEnabled
                onTriggered: row.addItemRequested()
                background: RowBackground {
                    control: addItemEntry
                    implicitWidth: 200
                    implicitHeight: addItemEntry.Material.menuItemHeight
                    tintsWhenHovered: false
                }
            }
            MenuItem {
                id: editSpaceEntry
                objectName: "editSpaceEntry"
                text: qsTr("Edit space")
                Accessible.role: Accessible.MenuItem
                Accessible.name: qsTr("Edit space %1").arg(row.spokenName)
                onTriggered: row.editRequested()
                background: RowBackground {
                    control: editSpaceEntry
                    implicitWidth: 200
                    implicitHeight: editSpaceEntry.Material.menuItemHeight
                    tintsWhenHovered: false
                }
            }

            MenuItem {
                id: exportSpaceEntry
                objectName: "exportSpaceEntry"
                text: qsTr("Export…")
                Accessible.role: Accessible.MenuItem
                Accessible.name: qsTr("Export space %1 as iCalendar").arg(row.spaceName)
                onTriggered: row.exportRequested()
                background: RowBackground {
                    control: exportSpaceEntry
                    implicitWidth: 200
                    implicitHeight: exportSpaceEntry.Material.menuItemHeight
                    tintsWhenHovered: false
                }
            }
        }
    }
}
