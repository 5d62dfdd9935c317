import QtQuick
import Orvanti

// A basic goal's detail screen.
GoalScreen {
    objectName: "BasicGoalScreen"
}
