import QtQuick
import QtQuick.Layouts
import Orvanti

// Creates or edits an "it takes time" goal: hours per day and days per week (a whole number). Its
// reminder reminds to start a span, and to stop one while it runs.
GoalFormPage {
    id: page
    objectName: "intervalGoalFormScreen"
    kind: GoalFormViewModel.Interval
    reminderHint: qsTr("e.g. Stop eating")
    reminderNote: qsTr("Reminds you to start. While a span is running and a daily target is set, you also get a reminder to stop.")

    GoalTextField {
        form: page.model
        field: "targetHoursPerDayText"
        label: qsTr("Target hours per day (optional)")
        hint: qsTr("e.g. 8 = sleep 8 hours a day")
    }
    GoalTextField {
        form: page.model
        field: "targetDaysPerWeekText"
        wholeNumber: true
        label: qsTr("Target days per week (optional)")
        hint: qsTr("e.g. 3 = a fast on 3 days a week")
    }
}
