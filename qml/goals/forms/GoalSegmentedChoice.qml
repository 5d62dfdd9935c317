import QtQuick
import QtQuick.Layouts
import Orvanti

// A segmented choice of a goal form (direction, orientation): one chip per label, one chosen.
Flow {
    id: choice

    property var labels: []
    property int currentIndex: 0
    // Names the group for screen readers.
    property string accessibleName
    property string objectNamePrefix: "segment"

    signal chosen(int index)

    Layout.fillWidth: true
    spacing: 4
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    Repeater {
        model: choice.labels
        ChoiceChip {
            required property string modelData
            required property int index
            objectName: choice.objectNamePrefix + index
            text: modelData
            radio: true
            checked: choice.currentIndex === index
            onClicked: choice.chosen(index)
        }
    }
}
