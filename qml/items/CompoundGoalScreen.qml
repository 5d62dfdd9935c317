import QtQuick
import Orvanti

// A compound goal's detail screen.
GoalScreen {
    objectName: "CompoundGoalScreen"
}
