import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A button with an icon and a label, outlined (form actions such as "Add due date") or flat.
Button {
    id: button

    property string iconName
    property bool outlined: true

    flat: true
    focusPolicy: Qt.StrongFocus
    font.capitalization: Font.MixedCase
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 8
        opacity: button.enabled ? 1 : 0.38
        MaterialIcon {
            name: button.iconName
            size: 18
            color: AppTheme.primary
        }
        Label {
            text: button.text
            font.pixelSize: 14
            font.weight: Font.Medium
            color: AppTheme.primary
        }
    }
    background: Rectangle {
        implicitHeight: 40
        radius: 20
        color: "transparent"
        border.width: button.outlined ? 1 : 0
        border.color: AppTheme.outlineVariant

        StateLayer {
            control: button
            radius: parent.radius
        }
        FocusRing {
            control: button
            inset: -2
            radius: parent.radius + 2
        }
    }
}
