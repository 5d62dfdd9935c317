import QtQuick
import QtQuick.Layouts
import Orvanti

// Creates or edits a "do some of it" goal: target, unit, direction and period (total by default).
GoalFormPage {
    id: page
    objectName: "accumulateGoalFormScreen"
    kind: GoalFormViewModel.Accumulate

    GoalTextField {
        form: page.model
        field: "targetText"
        label: qsTr("Target (optional)")
        hint: qsTr("e.g. 5 = run 5km this period")
    }
    GoalTextField {
        form: page.model
        field: "unitText"
        numeric: false
        label: qsTr("Unit (optional)")
        hint: qsTr("e.g. km")
    }
    GoalSegmentedChoice {
        objectNamePrefix: "direction"
        accessibleName: qsTr("Direction")
        labels: page.model.directionLabels
        currentIndex: page.model.directionIndex
        onChosen: index => page.model.directionIndex = index
    }
    GoalPeriodChoice {
        form: page.model
    }
}
