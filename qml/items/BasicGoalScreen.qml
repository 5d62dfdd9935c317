import QtQuick
import Orvanti

// A basic goal's detail screen.
SpaceItemScreen {
    objectName: "BasicGoalScreen"
}
