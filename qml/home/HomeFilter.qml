import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Orvanti

// The bar under the home screen: one drop-down choosing All of Me, a context or a space. Headers
// introduce the groups and cannot be chosen.
Pane {
    id: bar

    property var homeModel

    // A hairline shadow along the top edge instead of the style's elevation, which renders the bar
    // through offscreen layers and shader effects.
    Material.background: AppTheme.surface
    padding: 8

    Rectangle {
        parent: bar.background
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.top
        height: 3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0.1)
            }
        }
    }

    ComboBox {
        id: combo
        objectName: "homeFilterCombo"
        anchors.left: parent.left
        anchors.right: parent.right
        model: bar.homeModel ? bar.homeModel.filterEntries : []
        textRole: "text"
        valueRole: "key"
        currentIndex: bar.homeModel ? bar.homeModel.shownIndex : 0
        flat: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.ComboBox
        Accessible.name: qsTr("Show items of")
        Accessible.description: displayText
        // The style's indicator is an image; a glyph of the icon font needs no texture upload or
        // image shader on the first frame.
        indicator: MaterialIcon {
            x: combo.mirrored ? combo.padding : combo.width - width - combo.padding
            y: combo.topPadding + (combo.availableHeight - height) / 2
            width: 40
            name: "arrow_drop_down"
            color: combo.enabled ? combo.Material.foreground : combo.Material.hintTextColor
        }
        background: Rectangle {
            implicitWidth: 120
            implicitHeight: combo.Material.buttonHeight
            color: "transparent"
            StateLayer {
                control: combo
            }
            FocusRing {
                control: combo
                radius: 4
            }
        }
        // The list of choices, built when it first opens (naming any part of the style's list here would
        // build it with the window). The style's list draws its background with a shadow effect the
        // software renderer cannot draw; this one has the app's raised surface, and otherwise the
        // style's place, size, margins and motion.
        popup: T.Popup {
            y: 0
            width: combo.width
            height: Math.min(contentItem.implicitHeight, combo.Window.height - topMargin - bottomMargin)
            transformOrigin: Item.Top
            topMargin: 12
            bottomMargin: 12
            Material.theme: combo.Material.theme
            Material.accent: combo.Material.accent
            Material.primary: combo.Material.primary
            enter: Transition {
                NumberAnimation {
                    property: "scale"
                    from: 0.9
                    easing.type: Easing.OutQuint
                    duration: 220
                }
                NumberAnimation {
                    property: "opacity"
                    from: 0.0
                    easing.type: Easing.OutCubic
                    duration: 150
                }
            }
            exit: Transition {
                NumberAnimation {
                    property: "scale"
                    to: 0.9
                    easing.type: Easing.OutQuint
                    duration: 220
                }
                NumberAnimation {
                    property: "opacity"
                    to: 0.0
                    easing.type: Easing.OutCubic
                    duration: 150
                }
            }
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.delegateModel
                currentIndex: combo.highlightedIndex
                highlightMoveDuration: 0
                T.ScrollIndicator.vertical: ScrollIndicator {}
            }
            background: RaisedSurface {
                elevation: 8
            }
        }
        onActivated: index => {
            bar.homeModel.choose(valueAt(index));
            // Choosing replaced the binding; the shown entry follows the selection again.
            currentIndex = Qt.binding(() => bar.homeModel ? bar.homeModel.shownIndex : 0);
        }

        delegate: ItemDelegate {
            id: entry
            required property var modelData
            required property int index
            objectName: "homeFilterEntry_" + modelData.key
            width: combo.width
            enabled: !modelData.header
            text: modelData.text
            font.capitalization: modelData.header ? Font.AllUppercase : Font.MixedCase
            font.pixelSize: modelData.header ? 11 : 14
            font.weight: modelData.header ? 600 : Font.Normal
            font.letterSpacing: modelData.header ? 0.8 : 0
            highlighted: combo.highlightedIndex === index
            // Headers read as headings, not as entries to choose.
            Accessible.role: modelData.header ? Accessible.Heading : Accessible.ListItem
            Accessible.name: modelData.text
            Accessible.selectable: !modelData.header
            Accessible.selected: combo.currentIndex === index
            background: RowBackground {
                control: entry
            }
        }
    }
}
