import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A selectable chip (choice chips, filter chips and the segments of a segmented choice): an optional
// icon and a label in a pill, filled with the secondary container when checked. Its owner binds
// `checked` and acts on `clicked`. Tab reaches it, Space or Enter clicks it; it reads as a check box
// (`radio` for one of several choices) named after its label.
AbstractButton {
    id: chip

    property string iconName
    property color iconColor: AppTheme.onSurfaceVariant
    property string accessibleName: text

    property bool radio: false

    checkable: false
    focusPolicy: Qt.StrongFocus
    padding: 8
    leftPadding: iconName !== "" ? 8 : 12
    rightPadding: 12
    implicitHeight: 32
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()
    Accessible.role: radio ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    // What stays true once a screen reader turns accessibility on (see ItemAccessibility).
    readonly property int accessibleRole: radio ? Accessible.RadioButton : Accessible.CheckBox
    readonly property bool accessibleChecked: checked

    contentItem: RowLayout {
        spacing: 4
        opacity: chip.enabled ? 1 : 0.38
        MaterialIcon {
            visible: chip.checked || chip.iconName !== ""
            name: chip.checked ? "check" : chip.iconName
            size: 18
            color: chip.checked ? AppTheme.onSecondaryContainer : chip.iconColor
        }
        Label {
            text: chip.text
            font.pixelSize: 14
            font.weight: Font.Medium
            color: chip.checked ? AppTheme.onSecondaryContainer : AppTheme.onSurfaceVariant
        }
    }
    background: Rectangle {
        radius: 8
        color: chip.checked ? AppTheme.secondaryContainer : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: AppTheme.outlineVariant

        StateLayer {
            control: chip
            radius: parent.radius
        }
        FocusRing {
            control: chip
            inset: -2
            radius: parent.radius + 2
        }
    }
}
