import QtQuick
import QtQuick.Layouts
import Orvanti

// Creates or edits a "to the end, again" goal: overall target and unit, the sub-goals' target and
// unit side by side, direction and period (yearly by default). Sub-goals come later, from the
// goal's detail screen.
GoalFormPage {
    id: page
    objectName: "compoundGoalFormScreen"
    kind: GoalFormViewModel.Compound
    note: qsTr("Sub-goals (e.g. one per book) are added afterwards, from the goal's detail screen.")

    GoalTextField {
        form: page.model
        field: "targetText"
        label: qsTr("Overall target (optional)")
        hint: qsTr("e.g. 10000 pages this year")
    }
    GoalTextField {
        form: page.model
        field: "unitText"
        numeric: false
        label: qsTr("Unit (optional)")
        hint: qsTr("e.g. pages")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        GoalTextField {
            Layout.preferredWidth: 1
            form: page.model
            field: "childTargetText"
            label: qsTr("Sub-goal target (optional)")
            hint: qsTr("e.g. 10 books")
        }
        GoalTextField {
            Layout.preferredWidth: 1
            form: page.model
            field: "childUnitText"
            numeric: false
            label: qsTr("Sub-goal unit (optional)")
            hint: qsTr("e.g. books")
        }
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
