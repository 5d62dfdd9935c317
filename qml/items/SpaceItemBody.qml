import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The scrolling body of an item's detail screen: the kind's sections stacked in a fixed order,
// each across the full width, then the rows of its activity list. A section the kind does not fill
// takes no space. The body keeps the charts' range and the activity filter while its screen is
// open; the section components read them (and change them) through `bodyState`.
//
// The body is a list view whose header holds the sections and whose rows are the activity rows, so
// a goal with many thousand entries makes delegates only for the rows in view.
ListView {
    id: body

    property Component graph: null
    property Component status: null
    property Component metadata: null
    property string description
    property real descriptionPixelSize: 12
    property color descriptionColor: AppTheme.onSurface
    property Component progress: null
    property Component content: null
    // The activity section's head (its title, filter and form); its rows follow as the list's rows.
    property Component activity: null
    // The activity rows (a list model) and the delegate that draws one; none for kinds without.
    property var activityRows: null
    property Component activityDelegate: null
    readonly property alias bodyState: state
    // The stacked sections.
    readonly property Item sections: headerItem ? headerItem.column : null
    // Until the reader scrolls, the body stays at its top while its sections load and grow (a list
    // view otherwise keeps its first row in place and pushes the sections up out of view).
    property bool pinnedToTop: true

    function keepTop() {
        if (pinnedToTop && !moving && contentY !== originY)
            contentY = originY;
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Tab and the rows' own keys move the focus; arrow keys scroll no current item.
    keyNavigationEnabled: false
    currentIndex: -1
    reuseItems: true
    ScrollBar.vertical: ScrollBar {
        onPressedChanged: {
            if (pressed)
                body.pinnedToTop = false;
        }
    }
    onMovementStarted: pinnedToTop = false
    onMovementEnded: pinnedToTop = contentY <= originY
    // Not in the middle of the list's own layout: once it is done.
    onOriginYChanged: Qt.callLater(keepTop)
    onContentYChanged: Qt.callLater(keepTop)

    model: activityRows
    delegate: activityDelegate

    SpaceItemBodyState {
        id: state
    }

    // Keeps the focused part of the body (a description being read with the keyboard, an activity
    // row) in view.
    function ensureVisible(item) {
        const rect = item.mapToItem(body.contentItem, 0, 0, item.width, item.height);
        pinnedToTop = false;
        const top = rect.y - 8;
        const bottom = rect.y + Math.min(rect.height, height) + 8;
        if (top < contentY)
            contentY = Math.max(originY, top);
        else if (bottom > contentY + height)
            contentY = Math.min(originY + contentHeight - height, bottom - height);
    }

    // A section that hides itself takes no room: its loader stays visible with no height. (Were the
    // loader hidden with its section, the section's visibility would read false from then on and
    // a section that fills later, such as a task's first subtask, would never show.)
    header: Item {
        readonly property alias column: column

        width: body.width
        height: column.implicitHeight + 16
        onHeightChanged: {
            if (body.pinnedToTop && !body.moving)
                body.positionViewAtBeginning();
        }

        Connections {
            target: descriptionBlock.renderedText
            function onActiveFocusChanged() {
                if (descriptionBlock.renderedText.activeFocus)
                    body.ensureVisible(descriptionBlock);
            }
        }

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
    footer: Item {
        width: body.width
        height: 16
    }
}
