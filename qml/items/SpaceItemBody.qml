import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The scrolling body of an item's detail screen: the kind's sections stacked in a fixed order,
// each across the full width. A section the kind does not fill takes no space. The body keeps the
// charts' range and the activity filter while its screen is open; the section components read
// them (and change them) through `bodyState`.
Flickable {
    id: body

    property Component graph: null
    property Component status: null
    property Component metadata: null
    property string description
    property real descriptionPixelSize: 12
    property color descriptionColor: AppTheme.onSurface
    property Component progress: null
    property Component content: null
    property Component activity: null
    readonly property alias bodyState: state
    readonly property alias sections: column

    contentWidth: width
    contentHeight: column.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    SpaceItemBodyState {
        id: state
    }

    // Keeps the focused part of the body (a description being read with the keyboard) in view.
    function ensureVisible(item) {
        const rect = item.mapToItem(column, 0, 0, item.width, item.height);
        if (rect.y + 16 < contentY)
            contentY = Math.max(0, rect.y + 16 - 8);
        else if (rect.y + 16 + Math.min(rect.height, height) > contentY + height)
            contentY = Math.min(contentHeight - height, rect.y + 16 + Math.min(rect.height, height) - height);
    }

    Connections {
        target: descriptionBlock.renderedText
        function onActiveFocusChanged() {
            if (descriptionBlock.renderedText.activeFocus)
                body.ensureVisible(descriptionBlock);
        }
    }

    // A section that hides itself takes no room: its loader stays visible with no height. (Were the
    // loader hidden with its section, the section's visibility would read false from then on and
    // a section that fills later, such as a task's first subtask, would never show.)
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: body.width - 32
        spacing: 0

        Loader {
            objectName: "graphSection"
            Layout.fillWidth: true
            sourceComponent: body.graph
            active: sourceComponent !== null
            visible: active
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
        }
        Loader {
            objectName: "statusSection"
            Layout.fillWidth: true
            sourceComponent: body.status
            active: sourceComponent !== null
            visible: active
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
        }
        Loader {
            objectName: "metadataSection"
            Layout.fillWidth: true
            sourceComponent: body.metadata
            active: sourceComponent !== null
            visible: active
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
        }
        DescriptionBlock {
            id: descriptionBlock
            text: body.description
            pixelSize: body.descriptionPixelSize
            color: body.descriptionColor
        }
        Loader {
            objectName: "progressSection"
            Layout.fillWidth: true
            sourceComponent: body.progress
            active: sourceComponent !== null
            visible: active
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
        }
        Loader {
            objectName: "contentSection"
            Layout.fillWidth: true
            sourceComponent: body.content
            active: sourceComponent !== null
            visible: active
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
        }
        Loader {
            objectName: "activitySection"
            Layout.fillWidth: true
            sourceComponent: body.activity
            active: sourceComponent !== null
            visible: active
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
        }
    }
}
