import QtQuick
import QtQuick.Layouts
import Orvanti

// The chart's range as a segmented choice of "1M", "6M", "1Y" and "All", exactly one selected.
// Tab reaches the segments, Left and Right choose the neighbouring range, Enter or Space the
// focused one.
RowLayout {
    id: selector

    // A GoalChartModel.Range.
    property int range: GoalChartModel.OneMonth

    signal selected(int range)

    function choose(index) {
        const next = Math.max(0, Math.min(segments.count - 1, index));
        segments.itemAt(next).forceActiveFocus(Qt.TabFocusReason);
        if (next !== range)
            selected(next);
    }

    objectName: "graphRangeSelector"
    spacing: 4
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Chart range")

    Repeater {
        id: segments
        model: [{
                "key": "1M",
                "label": qsTr("1M"),
                "name": qsTr("One month")
            }, {
                "key": "6M",
                "label": qsTr("6M"),
                "name": qsTr("Six months")
            }, {
                "key": "1Y",
                "label": qsTr("1Y"),
                "name": qsTr("One year")
            }, {
                "key": "All",
                "label": qsTr("All"),
                "name": qsTr("All time")
            }]
        ChoiceChip {
            required property var modelData
            required property int index
            objectName: "range" + modelData.key
            text: modelData.label
            accessibleName: modelData.name
            radio: true
            checked: selector.range === index
            onClicked: {
                if (selector.range !== index)
                    selector.selected(index);
            }
            Keys.onLeftPressed: selector.choose(index - 1)
            Keys.onRightPressed: selector.choose(index + 1)
        }
    }
}
