import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// An icon-only button (see FocusRing for the keyboard and accessibility rule). Its accessible name
// says what it acts on (`accessibleName`, e.g. "Menu for space Work"); the tooltip when none is
// given. `tonal` fills it with the secondary-container colour.
RoundButton {
    id: button

    property string iconName
    property real iconSize: 24
    property string toolTip
    property string accessibleName
    property bool tonal: false
    property color iconColor: tonal ? AppTheme.onSecondaryContainer : AppTheme.onSurfaceVariant

    padding: iconSize < 24 ? 6 : 8
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    implicitWidth: iconSize + leftPadding + rightPadding
    implicitHeight: iconSize + topPadding + bottomPadding
    flat: !tonal
    focusPolicy: Qt.StrongFocus
    Material.elevation: 0
    Material.background: tonal ? AppTheme.secondaryContainer : "transparent"
    // Flat at elevation 0: without this the style still renders the button through an offscreen
    // layer and shader effects, which leave a faint halo and cost a render pass of their own.
    background.layer.enabled: false

    contentItem: MaterialIcon {
        name: button.iconName
        size: button.iconSize
        color: button.iconColor
        opacity: button.enabled ? 1 : 0.38
    }

    FocusRing {
        control: button
        inset: 0
        radius: width / 2
    }

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName !== "" ? accessibleName : toolTip
    Accessible.description: accessibleName !== "" ? toolTip : ""
    ToolTip.text: toolTip
    ToolTip.visible: (hovered || visualFocus) && toolTip !== ""
    ToolTip.delay: 500
}
