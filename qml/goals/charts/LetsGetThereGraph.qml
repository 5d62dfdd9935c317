import QtQuick
import Orvanti

// A value goal's readings as ring dots around the smooth curve of their moving average, each dot
// green when it moves the right way (towards the target when there is one), the target as a dashed
// line when it lies near the averages.
Item {
    id: graph

    property var series
    property bool downIsGood: false
    readonly property alias plot: curve

    implicitHeight: 220

    LetsGetTherePlot {
        id: curve
        objectName: "letsGetTherePlot"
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
        plot: curve
    }
    ChartTooltip {
        plot: curve
    }
}
