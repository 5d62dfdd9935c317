import QtQuick
import Orvanti

// An accumulate goal's detail screen.
GoalScreen {
    objectName: "AccumulateGoalScreen"
}
