import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The head of a goal's activity section, 8 units below the section before: "Activity" with the
// filter selector at its right, a divider, and an interval goal's daily target line. The rows follow
// as the detail body's list rows. Nothing shows while the goal's period list is not known.
ColumnLayout {
    id: section

    required property ActivityMergedList list
    // A SpaceItemBodyState.ActivityFilter.
    property int filter: SpaceItemBodyState.All

    signal filterChosen(int filter)

    visible: list.available
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Label {
            objectName: "activityHeader"
            Layout.fillWidth: true
            text: qsTr("Activity")
            font.pixelSize: 14
            font.weight: Font.Medium
            font.letterSpacing: 0.5
            color: AppTheme.onSurfaceVariant
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ActivityFilterSelector {
            Layout.alignment: Qt.AlignRight
            filter: section.filter
            onFilterChosen: filter => section.filterChosen(filter)
        }
    }
    Rectangle {
        objectName: "activityDivider"
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        implicitHeight: 1
        color: AppTheme.outlineVariant
    }
    Label {
        objectName: "activityTargetLine"
        visible: section.list.targetText !== ""
        Layout.bottomMargin: 4
        text: section.list.targetText
        font.pixelSize: 12
        color: AppTheme.onSurfaceVariant
    }
}
