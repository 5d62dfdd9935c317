import QtQuick
import Orvanti

// An accumulate goal's detail screen.
SpaceItemScreen {
    objectName: "AccumulateGoalScreen"
}
