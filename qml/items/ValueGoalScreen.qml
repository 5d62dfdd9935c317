import QtQuick
import Orvanti

// A value goal's detail screen.
GoalScreen {
    objectName: "ValueGoalScreen"
}
