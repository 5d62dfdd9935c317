import QtQuick
import Orvanti

// The measure of each bucket as a straight line broken where a bucket has none, each point a dot
// green or red against the target, the target as a dashed line.
Item {
    id: graph

    property var series
    property bool downIsGood: false
    readonly property alias plot: line

    implicitHeight: 220

    IncrementLinePlot {
        id: line
        objectName: "incrementLinePlot"
        anchors.fill: parent
        series: graph.series
        downIsGood: graph.downIsGood
        primaryColor: AppTheme.primary
        gridColor: AppTheme.outlineVariant
        labelColor: AppTheme.onSurfaceVariant
        targetColor: AppTheme.onSurface
        surfaceColor: AppTheme.surface
    }
    ChartHover {
        plot: line
    }
    ChartTooltip {
        plot: line
    }
}
