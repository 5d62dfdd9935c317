import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// A goal's progress rows (the interval goal's pulsing while a span runs); with `showsCount`, a basic
// goal without target shows its count instead ("3 times"). Nothing, taking no space, without either.
ColumnLayout {
    id: progress

    required property GoalViewModel goalModel
    property bool showsCount: true

    objectName: "goalProgress"
    spacing: 6
    // From the figures, not from the children's visibility, which follows this item's own.
    visible: rows.count > 0 || (showsCount && goalModel.countText !== "")

    // The rows sit in a positioner: a layout would keep pointers to delegates the model change freed.
    Column {
        Layout.fillWidth: true
        visible: rows.count > 0
        spacing: progress.spacing
        Repeater {
            id: rows
            objectName: "progressRows"
            model: progress.goalModel.progressRows
            ProgressRow {
                required property var modelData
                width: parent.width
                status: modelData
            }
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
