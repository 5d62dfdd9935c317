import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// An expandable sidebar section: a header with a label, optional controls at its right and an
// expand arrow; its children are shown while it is expanded. The header is a row of its own for the
// keyboard and tells the accessibility tree whether the section is expanded.
ColumnLayout {
    id: section

    property string title
    property bool expanded: true
    default property alias content: body.data
    property alias headerControls: controls.data

    spacing: 0

    ListRow {
        id: header
        // Read by ItemAccessibility as the header's expanded state.
        readonly property bool expanded: section.expanded

        objectName: section.objectName + "Header"
        Layout.fillWidth: true
        implicitHeight: 40
        leftPadding: 16
        rightPadding: 12
        text: section.title
        Accessible.description: section.expanded ? qsTr("Expanded") : qsTr("Collapsed")
        onClicked: section.expanded = !section.expanded
        Keys.onRightPressed: section.expanded = true
        Keys.onLeftPressed: section.expanded = false

        contentItem: RowLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: section.title
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.Medium
                color: AppTheme.onSurfaceVariant
            }
            Row {
                id: controls
                spacing: 4
            }
            MaterialIcon {
                name: section.expanded ? "expand_less" : "expand_more"
                size: 20
                color: AppTheme.onSurfaceVariant
            }
        }
    }

    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: 0
        visible: section.expanded
    }
}
