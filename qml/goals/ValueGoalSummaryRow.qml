import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// A value goal's newest reading, its change since the previous one (green when good, red when not)
// and, at the far end, its target. `summary` is a GoalViewModel `valueSummary`.
RowLayout {
    id: row

    property var summary: ({})

    objectName: "valueSummaryRow"
    spacing: 8

    Label {
        objectName: "summaryReading"
        Layout.alignment: Qt.AlignBaseline
        text: row.summary.reading || ""
        font.pixelSize: 16
        font.weight: 600
        color: AppTheme.onSurface
    }
    Label {
        objectName: "summaryChange"
        visible: text !== ""
        Layout.alignment: Qt.AlignBaseline
        text: row.summary.change || ""
        font.pixelSize: 12
        color: row.summary.good ? "#43A047" : "#E53935"
    }
    Item {
        Layout.fillWidth: true
    }
    Label {
        objectName: "summaryTarget"
        visible: text !== ""
        Layout.alignment: Qt.AlignBaseline
        text: row.summary.target || ""
        font.pixelSize: 12
        color: AppTheme.onSurfaceVariant
    }
}
