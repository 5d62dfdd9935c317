import QtQuick
import QtQuick.Layouts
import Orvanti

// The head of a task's comments, 8 units below the section before: the filter selector, then the
// inline comment form. The comments follow as the detail body's list rows, 8 units lower.
ColumnLayout {
    id: section

    required property string taskId
    // A SpaceItemBodyState.ActivityFilter.
    property int filter: SpaceItemBodyState.All

    signal filterChosen(int filter)

    spacing: 4

    ActivityFilterSelector {
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignRight
        filter: section.filter
        onFilterChosen: filter => section.filterChosen(filter)
    }
    InlineCommentForm {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        itemId: section.taskId
    }
}
