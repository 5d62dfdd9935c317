import QtQuick
import Orvanti

// Bars of one value per bucket from 0, green or red against the target when there is one, the
// target as a dashed line, the axis values on the left and, when asked, every k-th bucket label.
Item {
    id: graph

    property var series
    property bool downIsGood: false
    property bool bottomLabels: true
    readonly property alias plot: bars

    implicitHeight: 220

    BarsPlot {
        id: bars
        objectName: "barsPlot"
        anchors.fill: parent
        series: graph.series
        downIsGood: graph.downIsGood
        bottomLabels: graph.bottomLabels
        primaryColor: AppTheme.primary
        gridColor: AppTheme.outlineVariant
        labelColor: AppTheme.onSurfaceVariant
        targetColor: AppTheme.onSurface
        surfaceColor: AppTheme.surface
    }
    ChartHover {
        plot: bars
    }
    ChartTooltip {
        plot: bars
    }
}
