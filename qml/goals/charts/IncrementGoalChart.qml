import QtQuick
import QtQuick.Layouts
import Orvanti

// An increment chart: the line of the bucket measures over a low strip of the entries per bucket,
// the buckets of both aligned.
ColumnLayout {
    id: chart

    property var series
    property var counts
    property bool downIsGood: false

    spacing: 0

    IncrementLineGraph {
        objectName: "incrementLineGraph"
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        series: chart.series
        downIsGood: chart.downIsGood
    }
    BarsGraph {
        objectName: "countStrip"
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        series: chart.counts
        bottomLabels: false
    }
}
