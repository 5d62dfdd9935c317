import QtQuick
import QtQuick.Controls
import Orvanti

// An interval card's newest spans, one line each ("Since …" for a running one).
Column {
    id: list

    required property GoalViewModel goalModel

    objectName: "spanList"
    spacing: 2
    visible: goalModel.recentSpans.length > 0

    Repeater {
        model: list.goalModel.recentSpans
        Label {
            required property string modelData
            objectName: "spanLine"
            width: list.width
            text: modelData
            elide: Text.ElideRight
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
        }
    }
}
