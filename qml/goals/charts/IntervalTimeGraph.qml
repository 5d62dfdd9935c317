import QtQuick
import QtQuick.Controls
import Orvanti

// An interval goal's days as columns of the hours 00:00 to 24:00, one box per span, oldest day on
// the left; it opens scrolled to today at the right end. The columns scroll sideways with the
// mouse, the scroll bar or, once focused, the arrow keys, Home and End.
Item {
    id: graph

    // An IntervalChartData.
    property var days
    readonly property alias plot: columns
    readonly property alias scroller: flick

    implicitHeight: 296

    Repeater {
        model: [0, 6, 12, 18, 24]
        Text {
            required property int modelData
            x: 0
            y: columns.hourLabelTop(modelData)
            width: 32
            horizontalAlignment: Text.AlignRight
            text: columns.hourLabel(modelData)
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
        }
    }

    Flickable {
        id: flick
        objectName: "dayColumnsScroller"
        x: 36
        width: parent.width - 36
        height: parent.height
        contentWidth: columns.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        activeFocusOnTab: contentWidth > width
        Accessible.role: Accessible.ScrollBar
        Accessible.name: qsTr("Days")
        ScrollBar.horizontal: ScrollBar {
            policy: flick.contentWidth > flick.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        function toToday() {
            contentX = Math.max(0, contentWidth - width);
        }
        function scrollBy(dx) {
            contentX = Math.max(0, Math.min(contentWidth - width, contentX + dx));
        }
        onContentWidthChanged: toToday()
        onWidthChanged: toToday()
        Component.onCompleted: toToday()
        Keys.onLeftPressed: scrollBy(-32 * 7)
        Keys.onRightPressed: scrollBy(32 * 7)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home) {
                contentX = 0;
                event.accepted = true;
            } else if (event.key === Qt.Key_End) {
                toToday();
                event.accepted = true;
            }
        }
    }

    DayColumnsPlot {
        id: columns
        objectName: "dayColumnsPlot"
        x: flick.x
        width: flick.width
        height: parent.height
        chart: graph.days
        contentX: flick.contentX
        primaryColor: AppTheme.primary
        labelColor: AppTheme.onSurfaceVariant
        columnColor: AppTheme.surfaceContainerHighest
        surfaceColor: AppTheme.surface
    }
    FocusRing {
        control: flick
        anchors.fill: flick
    }
    ChartHover {
        plot: columns
    }
    ChartTooltip {
        plot: columns
        x: columns.x + Math.max(0, Math.min(columns.width - width, columns.tooltipAnchor.x - width / 2))
    }
}
