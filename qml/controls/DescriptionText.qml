import QtQuick
import QtQuick.Controls
import Orvanti

// A description: without a line limit the full Markdown, selectable, with links that open on a
// click (or Enter on the link under the cursor); with one the plain-text preview of at most that
// many lines and a "…" line.
Item {
    id: description

    property string text
    // 0 for the full rendering.
    property int lineLimit: 0
    property real pixelSize: 12
    property color color: AppTheme.onSurface
    readonly property alias renderedText: rendered

    implicitWidth: lineLimit > 0 ? preview.implicitWidth : rendered.implicitWidth
    implicitHeight: lineLimit > 0 ? preview.implicitHeight : rendered.implicitHeight

    DescriptionDocument {
        id: document
        document: rendered.textDocument
        markdown: description.lineLimit > 0 ? "" : description.text
        linkColor: AppTheme.primary
        codeBackground: Qt.rgba(AppTheme.onSurface.r, AppTheme.onSurface.g, AppTheme.onSurface.b, 0.06)
        ruleColor: AppTheme.outlineVariant
    }

    Label {
        id: preview
        objectName: "descriptionPreview"
        visible: description.lineLimit > 0
        width: parent.width
        text: visible ? document.preview(description.text, description.lineLimit) : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: description.lineLimit + 1
        clip: true
        font.pixelSize: description.pixelSize
        color: description.color
    }

    TextEdit {
        id: rendered
        objectName: "descriptionRendered"
        visible: description.lineLimit === 0
        width: parent.width
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        persistentSelection: false
        activeFocusOnTab: visible
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font.pixelSize: description.pixelSize
        color: description.color
        selectionColor: AppTheme.primaryContainer
        selectedTextColor: AppTheme.onSurface

        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Description")
        Accessible.description: getText(0, length)

        onLinkActivated: link => document.openLink(link)
        // The link under the cursor, for keyboard users.
        function linkAtCursor() {
            return linkAt(cursorRectangle.x + 1, cursorRectangle.y + cursorRectangle.height / 2);
        }
        Keys.onReturnPressed: event => {
            const link = linkAtCursor();
            if (link !== "")
                document.openLink(link);
            else
                event.accepted = false;
        }
        Keys.onEnterPressed: event => Keys.returnPressed(event)

        HoverHandler {
            cursorShape: rendered.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
        }

        // A focus ring, so keyboard users see where they are.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: AppTheme.primary
            visible: rendered.activeFocus && rendered.selectedText === ""
        }
    }
}
