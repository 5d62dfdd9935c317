import QtQuick
import Orvanti

// The detail screen of each item kind, by the name a card gives (SpaceItemListModel's `screen`).
//
// The screens are opened by their files' URLs, not declared here as components: the QML engine
// reserves, on its script stack, a slot for every object of every type a file names (inside
// components too), added up again at each place the file is used. This registry is used on the
// home screen, on each space screen and around the shell; naming all eight screens here put the
// object trees of every screen, with their forms and dialogs, into each of those files, and
// creating the window no longer fitted into the engine's default script stack.
QtObject {
    // Pushes the screen named `screenName` for `item` onto `stack`; an unknown name opens nothing.
    function open(stack, screenName, item) {
        const file = {
            "TaskScreen": "TaskScreen.qml",
            "ItemListScreen": "ItemListScreen.qml",
            "BasicGoalScreen": "BasicGoalScreen.qml",
            "AccumulateGoalScreen": "AccumulateGoalScreen.qml",
            "PositionGoalScreen": "PositionGoalScreen.qml",
            "CompoundGoalScreen": "CompoundGoalScreen.qml",
            "ValueGoalScreen": "ValueGoalScreen.qml",
            "IntervalGoalScreen": "IntervalGoalScreen.qml"
        }[screenName];
        if (file && stack)
            stack.push(Qt.resolvedUrl(file), {
                           "openedItem": item
                       });
    }
}
