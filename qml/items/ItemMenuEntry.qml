import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// One entry of an item's actions menu: a Material icon and a label, red for destructive entries.
// `shown` says whether the menu lists it.
MenuItem {
    id: entry

    property string iconName
    property bool danger: false
    property bool shown: true

    readonly property color tint: danger ? AppTheme.error : AppTheme.onSurface

    Accessible.name: text

    contentItem: RowLayout {
        spacing: 12
        opacity: entry.enabled ? 1 : 0.38
        MaterialIcon {
            name: entry.iconName
            size: 20
            color: entry.danger ? AppTheme.error : AppTheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            text: entry.text
            font.pixelSize: 14
            color: entry.tint
        }
    }
    background: RowBackground {
        control: entry
        implicitWidth: 220
        implicitHeight: entry.Material.menuItemHeight
        tintsWhenHovered: false
    }
}
