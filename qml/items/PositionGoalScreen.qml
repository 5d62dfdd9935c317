import QtQuick
import Orvanti

// A position goal's detail screen.
SpaceItemScreen {
    objectName: "PositionGoalScreen"
}
