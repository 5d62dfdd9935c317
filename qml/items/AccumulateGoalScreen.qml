import QtQuick
import Orvanti

// A accumulate goal's detail screen.
GoalScreen {
    objectName: "AccumulateGoalScreen"
}
