import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// Asks a position or value goal for a reading: a number of 0 or more, given exactly as typed.
EntryDialog {
    id: dialog

    property string unit
    // The last reading, or undefined.
    property var lastReading

    signal readingChosen(real value)

    // Opens with an empty field.
    function ask() {
        field.clear();
        open();
    }
    function submit() {
        const value = GoalEntryRules.readReading(field.text);
        if (value === undefined)
            return;
        close();
        readingChosen(value);
    }

    objectName: "measurementDialog"
    title: GoalEntryRules.readingTitle(unit)
    firstField: field

    NumberField {
        id: field
        objectName: "readingField"
        placeholderText: GoalEntryRules.readingHint(dialog.lastReading)
        onSubmitted: dialog.submit()
    }
}
