import QtQuick
import Orvanti

// A interval goal's detail screen.
GoalScreen {
    objectName: "IntervalGoalScreen"
}
