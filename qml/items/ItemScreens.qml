import QtQuick
import Orvanti

// The detail screen of each item kind, by the name a card gives (SpaceItemListModel's `screen`).
QtObject {
    readonly property Component taskScreen: Component {
        TaskScreen {}
    }
    readonly property Component itemListScreen: Component {
        ItemListScreen {}
    }
    readonly property Component basicGoalScreen: Component {
        BasicGoalScreen {}
    }
    readonly property Component accumulateGoalScreen: Component {
        AccumulateGoalScreen {}
    }
    readonly property Component positionGoalScreen: Component {
        PositionGoalScreen {}
    }
    readonly property Component compoundGoalScreen: Component {
        CompoundGoalScreen {}
    }
    readonly property Component valueGoalScreen: Component {
        ValueGoalScreen {}
    }
    readonly property Component intervalGoalScreen: Component {
        IntervalGoalScreen {}
    }

    // Pushes the screen named `screenName` for `item` onto `stack`; an unknown name opens nothing.
    function open(stack, screenName, item) {
        const component = {
            "TaskScreen": taskScreen,
            "ItemListScreen": itemListScreen,
            "BasicGoalScreen": basicGoalScreen,
            "AccumulateGoalScreen": accumulateGoalScreen,
            "PositionGoalScreen": positionGoalScreen,
            "CompoundGoalScreen": compoundGoalScreen,
            "ValueGoalScreen": valueGoalScreen,
            "IntervalGoalScreen": intervalGoalScreen
        }[screenName];
        if (component && stack)
            stack.push(component, {
                           "openedItem": item
                       });
    }
}
