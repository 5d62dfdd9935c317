import QtQuick
import QtQuick.Layouts
import Orvanti

// Creates or edits a "keep going" goal: starting position, target movement, unit, direction and
// period (total by default).
GoalFormPage {
    id: page
    objectName: "positionGoalFormScreen"
    kind: GoalFormViewModel.Position

    GoalTextField {
        form: page.model
        field: "startingPositionText"
        label: qsTr("Starting position (optional)")
        hint: qsTr("e.g. current odometer reading")
    }
    GoalTextField {
        form: page.model
        field: "targetText"
        label: qsTr("Target movement per period (optional)")
        hint: qsTr("e.g. 50 = move 50km this period")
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
