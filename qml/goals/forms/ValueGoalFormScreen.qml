import QtQuick
import QtQuick.Layouts
import Orvanti

// Creates or edits a "let's get there" goal: target, unit and which way is better.
GoalFormPage {
    id: page
    objectName: "valueGoalFormScreen"
    kind: GoalFormViewModel.Value

    GoalTextField {
        form: page.model
        field: "targetText"
        label: "Target (optional)"
        hint: "e.g. 85 = target weight in kg"
    }
    GoalTextField {
        form: page.model
        field: "unitText"
        numeric: false
        label: "Unit (optional)"
        hint: "e.g. kg"
    }
    GoalSegmentedChoice {
        objectNamePrefix: "orientation"
        accessibleName: "Which way is better"
        labels: page.model.orientationLabels
        currentIndex: page.model.orientationIndex
        onChosen: index => page.model.orientationIndex = index
    }
}
