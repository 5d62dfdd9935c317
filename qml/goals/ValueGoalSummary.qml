import QtQuick
import QtQuick.Controls
import Orvanti

// A value goal's summary: "No readings yet", or the row of the newest reading.
Item {
    id: summary

    required property GoalViewModel goalModel
    readonly property bool hasReadings: Object.keys(goalModel.valueSummary).length > 0

    objectName: "valueGoalSummary"
    implicitHeight: hasReadings ? summaryRow.implicitHeight : empty.implicitHeight

    Label {
        id: empty
        objectName: "noReadings"
        visible: !summary.hasReadings
        width: summary.width
        text: qsTr("No readings yet")
        font.pixelSize: 12
        font.italic: true
        color: AppTheme.outline
    }
    ValueGoalSummaryRow {
        id: summaryRow
        visible: summary.hasReadings
        width: summary.width
        summary: summary.goalModel.valueSummary
    }
}
