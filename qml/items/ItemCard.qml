import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// An item's card: the title row (title, flag, the kind's actions) in the shared frame. A kind's card
// gives its actions control (`actions`) and puts its body below the title row.
SpaceItemCard {
    id: itemCard

    property string kind
    readonly property bool isGoal: kind.startsWith("goal")
    // The kind's actions; goals bring their own, and a kind whose menu is not there yet an inert
    // button.
    property Component actions: isGoal ? goalActionsComponent : inertActions
    // A goal's figures, shared by its actions and its body; idle on other kinds.
    readonly property alias goalModel: goalModelObject

    // Asks the screen to open a form (ItemForms' `open`) with these properties.
    signal formRequested(string formName, var properties)

    readonly property bool isTask: kind === "task"

    // Asks the screen to open an item's detail screen or the task form.
    signal openItem(string screen, var item)
    signal openTaskForm(var properties)

    GoalViewModel {
        id: goalModelObject
        item: itemCard.isGoal ? itemCard.item : undefined
    }
    Component {
        id: inertActions
        IconButton {
            objectName: "cardActions"
            iconName: "more_vert"
            iconSize: 20
            toolTip: qsTr("Actions")
            accessibleName: qsTr("Actions for %1").arg(itemCard.cardModel.title)
            enabled: false
        }
    }
    Component {
        id: goalActionsComponent
        GoalActions {
            objectName: "cardGoalActions"
            goalModel: goalModelObject
            onFormRequested: (formName, properties) => itemCard.formRequested(formName, properties)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        Label {
            objectName: "cardTitle"
            Layout.fillWidth: true
            text: itemCard.cardModel.title
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.Medium
            color: AppTheme.onSurface
        }
        FlaggedIcon {
            objectName: "cardFlag"
            flag: itemCard.cardModel.flag
            itemTitle: itemCard.cardModel.title
            onFlagChosen: name => itemCard.cardModel.setFlagged(name)
        }
        Loader {
            active: !itemCard.isTask
            visible: active
            sourceComponent: itemCard.actions
        }
        Loader {
            active: itemCard.isTask
            visible: active
            sourceComponent: TaskActions {
                objectName: "cardTaskActions"
                item: itemCard.item
                onOpenForm: properties => itemCard.openTaskForm(properties)
            }
        }
    }
    Loader {
        Layout.fillWidth: true
        active: itemCard.isTask
        visible: active
        sourceComponent: TaskBody {
            objectName: "taskBody"
            item: itemCard.item
            onOpenTask: item => itemCard.openItem("TaskScreen", item)
            onAddSubtask: {
                if (taskModel.spaceId !== "")
                    itemCard.openTaskForm({ "spaceId": taskModel.spaceId, "parentId": taskModel.taskId });
            }
        }
    }
    Loader {
        Layout.fillWidth: true
        active: itemCard.isGoal
        visible: active
        sourceComponent: GoalBody {
            goalModel: goalModelObject
        }
    }
}
