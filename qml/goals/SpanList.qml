import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// An interval card's newest spans, one line each ("Since …" for a running one).
ColumnLayout {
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
            Layout.fillWidth: true
            text: modelData
            elide: Text.ElideRight
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
        }
    }
}
