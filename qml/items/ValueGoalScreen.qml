import QtQuick
import Orvanti

// A value goal's detail screen.
SpaceItemScreen {
    objectName: "ValueGoalScreen"
}
