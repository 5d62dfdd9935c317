import QtQuick
import Orvanti

// A position goal's detail screen.
GoalScreen {
    objectName: "PositionGoalScreen"
}
