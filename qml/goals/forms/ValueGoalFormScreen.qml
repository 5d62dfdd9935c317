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
        label: qsTr("Target (optional)")
        hint: qsTr("e.g. 85 = target weight in kg")
    }
    GoalTextField {
        form: page.model
        field: "unitText"
        numeric: false
        label: qsTr("Unit (optional)")
        hint: qsTr("e.g. kg")
    }
    GoalSegmentedChoice {
        objectNamePrefix: "orientation"
        accessibleName: qsTr("Which way is better")
        labels: page.model.orientationLabels
        currentIndex: page.model.orientationIndex
        onChosen: index => page.model.orientationIndex = index
    }
}
