import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// A compact drop-down without underline choosing what the activity list shows: "All", "Comments"
// or "Tracking". It shows `filter` and reports a choice through `filterChosen`.
ComboBox {
    id: combo

    // A SpaceItemBodyState.ActivityFilter.
    property int filter: SpaceItemBodyState.All

    signal filterChosen(int filter)

    objectName: "activityFilterSelector"
    model: [qsTr("All"), qsTr("Comments"), qsTr("Tracking")]
    currentIndex: filter
    flat: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: 132
    font.pixelSize: 13
    topInset: 0
    bottomInset: 0
    Accessible.role: Accessible.ComboBox
    Accessible.name: qsTr("Show activity")
    Accessible.description: displayText
    indicator: MaterialIcon {
        x: combo.mirrored ? combo.padding : combo.width - width - combo.padding
        y: combo.topPadding + (combo.availableHeight - height) / 2
        width: 24
        size: 20
        name: "arrow_drop_down"
        color: AppTheme.onSurfaceVariant
    }
    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 36
        radius: 4
        color: "transparent"
        StateLayer {
            control: combo
            radius: 4
        }
        FocusRing {
            control: combo
            radius: 4
        }
    }
    popup.background: RaisedSurface {
        elevation: 8
    }
    onActivated: index => {
        // Choosing replaced the binding; the shown entry follows the body's filter again.
        currentIndex = Qt.binding(() => combo.filter);
        if (index !== combo.filter)
            combo.filterChosen(index);
    }

    delegate: ItemDelegate {
        id: entry
        required property string modelData
        required property int index
        objectName: "activityFilter_" + ["All", "Comments", "Tracking"][index]
        width: combo.popup.width
        text: modelData
        font.pixelSize: 14
        highlighted: combo.highlightedIndex === index
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData
        Accessible.selectable: true
        Accessible.selected: combo.currentIndex === index
        background: RowBackground {
            control: entry
        }
    }
}
