import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A form's description: a "Description" header with a Write / Preview switch, then the Markdown
// text in a field of 3 to 8 lines, or its rendering. The form reads `text` when it saves.
ColumnLayout {
    id: field

    property alias text: editor.text
    property bool previewing: false

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Description")
            font.pixelSize: 14
            font.weight: Font.Medium
            color: AppTheme.onSurface
        }

        // A compact two-segment switch.
        Rectangle {
            implicitWidth: segments.implicitWidth + 2
            implicitHeight: 32
            radius: 16
            color: "transparent"
            border.color: AppTheme.outlineVariant

            Row {
                id: segments
                anchors.centerIn: parent

                Repeater {
                    model: [{
                            "label": qsTr("Write"),
                            "preview": false
                        }, {
                            "label": qsTr("Preview"),
                            "preview": true
                        }]

                    AbstractButton {
                        id: segment
                        required property var modelData
                        readonly property bool selected: field.previewing === modelData.preview

                        objectName: modelData.preview ? "previewSegment" : "writeSegment"
                        implicitWidth: label.implicitWidth + 28
                        implicitHeight: 30
                        checkable: true
                        checked: selected
                        focusPolicy: Qt.StrongFocus
                        onClicked: field.previewing = modelData.preview

                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.label
                        Accessible.checkable: true
                        Accessible.checked: selected
                        readonly property int accessibleRole: Accessible.RadioButton
                        readonly property bool accessibleChecked: selected

                        background: Rectangle {
                            radius: 15
                            color: segment.selected ? AppTheme.secondaryContainer : "transparent"
                            border.width: segment.visualFocus ? 2 : 0
                            border.color: AppTheme.primary
                        }
                        contentItem: Label {
                            id: label
                            text: segment.modelData.label
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: segment.selected ? AppTheme.onSecondaryContainer : AppTheme.onSurfaceVariant
                        }
                    }
                }
            }
        }
    }

    ScrollView {
        id: writeArea
        objectName: "descriptionWrite"
        visible: !field.previewing
        Layout.fillWidth: true
        // Three to eight lines of text, then it scrolls.
        readonly property real lineHeight: editorMetrics.height
        Layout.preferredHeight: Math.min(Math.max(editor.contentHeight, 3 * lineHeight), 8 * lineHeight)
                                + editor.topPadding + editor.bottomPadding

        TextArea {
            id: editor
            objectName: "descriptionEditor"
            placeholderText: qsTr("Markdown supported (GitHub flavored)")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            font.pixelSize: 14
            Accessible.name: qsTr("Description")
            // Tab leaves the field; the description is Markdown, where Tab is rarely wanted.
            Keys.onTabPressed: event => {
                const next = editor.nextItemInFocusChain(true);
                if (next)
                    next.forceActiveFocus(Qt.TabFocusReason);
            }
            Keys.onBacktabPressed: event => {
                const previous = editor.nextItemInFocusChain(false);
                if (previous)
                    previous.forceActiveFocus(Qt.BacktabFocusReason);
            }
        }
        FontMetrics {
            id: editorMetrics
            font: editor.font
        }
    }

    Rectangle {
        objectName: "descriptionPreviewBox"
        visible: field.previewing
        Layout.fillWidth: true
        implicitHeight: Math.max(previewContent.implicitHeight, nothing.implicitHeight) + 24
        radius: 4
        color: "transparent"
        border.color: AppTheme.outlineVariant

        DescriptionText {
            id: previewContent
            objectName: "descriptionPreviewText"
            visible: editor.text.trim() !== ""
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            text: visible ? editor.text : ""
            pixelSize: 14
        }
        Label {
            id: nothing
            objectName: "nothingToPreview"
            visible: !previewContent.visible
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 12
            text: qsTr("Nothing to preview")
            font.pixelSize: 14
            color: AppTheme.onSurfaceVariant
        }
    }
}
