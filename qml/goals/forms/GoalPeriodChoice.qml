import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The "Period" drop-down of a goal form; the periods are listed as they are spelled.
ColumnLayout {
    id: box

    required property GoalFormViewModel form

    spacing: 0

    FieldCaption {
        text: qsTr("Period")
    }
    ComboBox {
        objectName: "periodBox"
        implicitWidth: 200
        model: box.form.periodNames
        currentIndex: box.form.periodIndex
        Accessible.name: qsTr("Period")
        onActivated: index => box.form.periodIndex = index
    }
}
