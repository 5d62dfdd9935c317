import QtQuick
import QtQuick.Controls
import Orvanti

// The text field of the comment forms: one line at first, growing with its text up to four lines,
// then scrolling. Enter (or Return) submits; Shift+Enter starts a new line.
ScrollView {
    id: field

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property string accessibleName
    readonly property alias textArea: area
    readonly property real maximumHeight: area.topPadding + area.bottomPadding + 4 * metrics.lineSpacing

    signal submitted

    function clear() {
        area.clear();
    }
    function focusText() {
        area.forceActiveFocus(Qt.PopupFocusReason);
        area.cursorPosition = area.length;
    }

    implicitHeight: Math.min(area.implicitHeight, maximumHeight)
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    FontMetrics {
        id: metrics
        font: area.font
    }

    TextArea {
        id: area
        objectName: "commentTextArea"
        wrapMode: TextArea.Wrap
        font.pixelSize: 14
        color: AppTheme.onSurface
        placeholderTextColor: AppTheme.onSurfaceVariant
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: field.accessibleName
        Accessible.description: qsTr("Enter sends, Shift+Enter starts a new line")
        function key(event) {
            if (event.modifiers & Qt.ShiftModifier) {
                event.accepted = false;
                return;
            }
            field.submitted();
        }
        Keys.onReturnPressed: event => key(event)
        Keys.onEnterPressed: event => key(event)
        // Tab leaves the field instead of writing a tab.
        Keys.onTabPressed: event => {
            const next = area.nextItemInFocusChain(true);
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason);
        }
        Keys.onBacktabPressed: event => {
            const previous = area.nextItemInFocusChain(false);
            if (previous)
                previous.forceActiveFocus(Qt.BacktabFocusReason);
        }
    }
}
