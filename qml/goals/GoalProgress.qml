import QtQuick
import QtQuick.Controls
import Orvanti

// A goal's progress rows (the interval goal's pulsing while a span runs); with `showsCount`, a basic
// goal without target shows its count instead ("3 times"). Nothing, taking no space, without either.
// A positioner rather than a layout: a layout keeps pointers to the delegates a model change frees.
Column {
    id: progress

    required property GoalViewModel goalModel
    property bool showsCount: true

    objectName: "goalProgress"
    spacing: 6
    // From the figures, not from the children's visibility, which follows this item's own.
    visible: rows.count > 0 || (showsCount && goalModel.countText !== "")

    Repeater {
        id: rows
        objectName: "progressRows"
        model: progress.goalModel.progressRows
        ProgressRow {
            required property var modelData
            width: progress.width
            status: modelData
        }
    }
    Label {
        id: countLabel
        objectName: "countText"
        visible: progress.showsCount && text !== ""
        text: progress.goalModel.countText
        font.pixelSize: 12
        color: AppTheme.onSurface
    }
}
