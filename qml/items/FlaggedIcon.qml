import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// An item's flag as a small icon. Press and hold to pick another flag; a plain tap does nothing.
// `flagChosen` is emitted only for a flag that differs from the current one. From the keyboard, Enter
// or Space opens the picker (arrow keys move in it, Escape closes it and the focus comes back).
Item {
    id: root

    property string flag: "none"
    // The title of the flag's item, for its accessible name.
    property string itemTitle
    // Made when first opened, so a list of cards does not build a picker for each of them.
    readonly property Popup picker: pickerHolder.popup
    signal flagChosen(string name)

    implicitWidth: 18 + 8
    implicitHeight: 24
    activeFocusOnTab: true
    Keys.onReturnPressed: openPicker(width / 2, height)
    Keys.onEnterPressed: openPicker(width / 2, height)
    Keys.onSpacePressed: openPicker(width / 2, height)
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Flag of %1").arg(itemTitle)
    Accessible.description: FlagPalette.label(root.flag)
    Accessible.onPressAction: openPicker(width / 2, height)

    FocusRing {
        control: root
        inset: 0
        radius: 6
    }

    function flagColor(name) {
        const c = FlagPalette.color(name);
        return c.a === 0 ? AppTheme.onSurfaceVariant : AppTheme.legibleForeground(c, AppTheme.dark);
    }
    function openPicker(x, y) {
        if (!pickerHolder.popup)
            pickerHolder.popup = pickerComponent.createObject(root);
        const p = root.mapToItem(null, x, y);
        picker.x = p.x;
        picker.y = p.y;
        picker.open();
    }
    function pick(name) {
        picker.close();
        if (name !== root.flag)
            root.flagChosen(name);
    }

    MaterialIcon {
        objectName: "flaggedIconGlyph"
        anchors.centerIn: parent
        name: FlagPalette.icon(root.flag)
        size: 18
        color: root.flagColor(root.flag)
    }

    // Takes the press, so a tap on the flag never opens the card's item.
    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onLongPressed: root.openPicker(point.position.x, point.position.y)
    }

    QtObject {
        id: pickerHolder
        property Popup popup: null
    }

    Component {
        id: pickerComponent

        Popup {
            id: pickerPopup
            objectName: "flagPicker"
            parent: Overlay.overlay
            padding: 4
            // Opened at the press, it is moved left or up where it would run off the window.
            margins: 8
            modal: false
            focus: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            // The current flag's option takes the focus.
            onOpened: {
                const flags = FlagPalette.pickerFlags();
                for (let i = 0; i < flags.length; ++i) {
                    if (flags[i].name === root.flag)
                        options.itemAt(i).forceActiveFocus(Qt.PopupFocusReason);
                }
            }

            FocusReturn {
                popup: pickerPopup
            }
            background: RaisedSurface {
                elevation: pickerPopup.Material.elevation
            }

            contentItem: Row {
                spacing: 2
                Accessible.role: Accessible.PopupMenu
                Accessible.name: qsTr("Flags for %1").arg(root.itemTitle)

                Repeater {
                    id: options
                    model: FlagPalette.pickerFlags()
                    delegate: AbstractButton {
                        id: option
                        required property var modelData
                        objectName: "flagOption_" + modelData.name
                        implicitWidth: 32
                        implicitHeight: 32
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Keys.onRightPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onLeftPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: modelData.tooltip
                        Accessible.checkable: true
                        Accessible.checked: modelData.name === root.flag
                        readonly property int accessibleRole: Accessible.MenuItem
                        readonly property bool accessibleChecked: modelData.name === root.flag
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.tooltip
                        background: Rectangle {
                            radius: 8
                            color: option.hovered ? AppTheme.secondaryContainer : "transparent"
                            FocusRing {
                                control: option
                                inset: 0
                                radius: 8
                            }
                        }
                        contentItem: MaterialIcon {
                            name: option.modelData.icon
                            size: 20
                            color: root.flagColor(option.modelData.name)
                        }
                        onClicked: root.pick(modelData.name)
                    }
                }
            }
        }
    }
}
