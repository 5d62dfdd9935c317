import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// A text field for a decimal number, read by the dialog with a decimal point, or the decimal separator
// of the language of the texts ("2,5" in German). Enter asks the dialog to submit.
TextField {
    id: field

    property string label

    signal submitted

    Layout.fillWidth: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    selectByMouse: true
    Accessible.name: label !== "" ? label : placeholderText
    Accessible.description: label !== "" ? placeholderText : ""
    Keys.onReturnPressed: field.submitted()
    Keys.onEnterPressed: field.submitted()
}
