import QtQuick
import Orvanti

// An interval goal's detail screen.
SpaceItemScreen {
    objectName: "IntervalGoalScreen"
}
