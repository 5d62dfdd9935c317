import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The frame of every item card: shadow and tint in the colour of the item's space (the theme's
// primary while the space is unknown or has no colour). The first child stands after the space's
// icon once the space is known; the others follow below it. Tab stops on the card (then on its
// badge and controls); Enter or Space opens it. It reads as a button named after its item's title.
Item {
    id: card

    property var item
    default property alias content: body.data
    readonly property alias cardModel: cardModelObject
    readonly property color tint: cardModelObject.spaceColor.valid ? cardModelObject.spaceColor : AppTheme.primary

    signal tapped

    implicitHeight: column.implicitHeight + 24
    objectName: "spaceItemCard"
    activeFocusOnTab: true
    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()
    Keys.onSpacePressed: tapped()
    Accessible.role: Accessible.Button
    Accessible.name: cardModelObject.title
    Accessible.description: cardModelObject.spaceKnown ? qsTr("In %1").arg(cardModelObject.spaceName) : ""
    Accessible.onPressAction: tapped()

    SpaceItemCardModel {
        id: cardModelObject
        item: card.item
    }

    // A soft shadow in the space colour.
    Rectangle {
        anchors.fill: frame
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: frame.radius
        color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.28)
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 12
        color: Qt.tint(AppTheme.surface, Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.06))
        border.color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.18)

        FocusRing {
            control: card
            inset: -1
            radius: parent.radius + 1
        }
    }

    TapHandler {
        onTapped: card.tapped()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SpaceIcon {
                objectName: "cardSpaceIcon"
                visible: cardModelObject.spaceKnown && body.children.length > 0
                // Beside the first child (the title row), however tall the rest of the card is.
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: body.children.length > 0 ? Math.max(0, (body.children[0].height - height) / 2) : 0
                iconName: cardModelObject.spaceIconName
                spaceName: cardModelObject.spaceName
                spaceColor: card.tint
            }
            ColumnLayout {
                id: body
                Layout.fillWidth: true
                spacing: 6
            }
        }
    }
}
