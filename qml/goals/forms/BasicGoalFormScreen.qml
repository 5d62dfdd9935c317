import QtQuick
import QtQuick.Layouts
import Orvanti

// Creates or edits a basic goal: target, unit, direction and period (daily by default).
GoalFormPage {
    id: page
    objectName: "basicGoalFormScreen"
    kind: GoalFormViewModel.Basic

    GoalTextField {
        form: page.model
        field: "targetText"
        label: qsTr("Target (optional)")
        hint: qsTr("e.g. 1 = at least once per period")
    }
    GoalTextField {
        form: page.model
        field: "unitText"
        numeric: false
        label: qsTr("Unit (optional)")
        hint: qsTr("e.g. times")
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
