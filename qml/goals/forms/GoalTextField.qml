import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// One text field of a goal form: its label above, its hint inside. It edits the form model's
// property named `field`; Enter saves the form. Numbers are typed as text and read when saving.
ColumnLayout {
    id: box

    required property GoalFormViewModel form
    required property string field
    property string label
    property string hint
    // A number keyboard: decimal, or whole numbers only.
    property bool numeric: true
    property bool wholeNumber: false
    readonly property alias input: input

    Layout.fillWidth: true
    spacing: 0

    FieldCaption {
        Layout.fillWidth: true
        text: box.label
        elide: Text.ElideRight
    }
    TextField {
        id: input
        objectName: box.field + "Field"
        Layout.fillWidth: true
        placeholderText: box.hint
        inputMethodHints: !box.numeric ? Qt.ImhNone : box.wholeNumber ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
        Accessible.name: box.label
        Accessible.description: box.hint
        text: box.form[box.field]
        onTextEdited: box.form[box.field] = text
        Keys.onReturnPressed: box.form.save()
        Keys.onEnterPressed: box.form.save()
    }
}
