import QtQuick
import Orvanti

// A compound goal's detail screen.
SpaceItemScreen {
    objectName: "CompoundGoalScreen"
}
