import QtQuick
import QtQuick.Controls
import Orvanti

// A goal's detail screen, for all six kinds: the status block, the description, the progress (none
// for a value goal; a basic goal's only with a target) and a compound goal's sub-goals. The title
// bar carries the goal's actions in screen form; "Edit" pushes the kind's goal form, "Add comment"
// asks for a comment and deleting closes the screen. The chart's range selector sets the body's range,
// which the activity section (the period list merged with the goal's comments) follows.
SpaceItemScreen {
    id: goalScreen

    readonly property alias goalModel: goal

    GoalViewModel {
        id: goal
        item: goalScreen.screenModel.item
    }
    ItemForms {
        id: forms
    }
    ActivityMergedList {
        id: activityList
        objectName: "activityList"
        item: goalScreen.screenModel.item
        range: goalScreen.body.bodyState.range
        filter: goalScreen.body.bodyState.activityFilter
    }
    ActivityDialogs {
        id: activityDialogs
        objectName: "activityDialogs"
        itemId: activityList.itemId
        list: activityList
    }

    graph: Component {
        GoalGraphSection {
            item: goalScreen.screenModel.item
            onRangeSelected: range => goalScreen.body.bodyState.range = range
        }
    }
    actions: Component {
        GoalActions {
            objectName: "itemActions"
            goalModel: goal
            closesOnDelete: true
            offersComment: true
            onFormRequested: (formName, properties) => forms.open(goalScreen.StackView.view, formName, properties)
            onCloseRequested: goalScreen.close()
            onCommentRequested: activityDialogs.showAddCommentDialog()
        }
    }
    status: Component {
        StatusTargetBlock {
            goalModel: goal
        }
    }
    progress: goal.kind === GoalViewModel.Value ? null : progressComponent
    content: goal.kind === GoalViewModel.Compound ? subGoalsComponent : null
    activity: Component {
        TrackedActivitySection {
            objectName: "periodListSection"
            list: activityList
            filter: goalScreen.body.bodyState.activityFilter
            onFilterChosen: filter => goalScreen.body.bodyState.activityFilter = filter
        }
    }
    activityRows: activityList.available ? activityList.rows : null
    activityDelegate: Component {
        ActivityListRow {
            onEditRequested: (commentId, body) => activityDialogs.editComment(commentId, body)
            onDeleteRequested: entryId => activityDialogs.confirmDeleteEntry(entryId)
        }
    }

    Component {
        id: progressComponent
        Item {
            objectName: "goalProgressSection"
            implicitHeight: rows.visible ? rows.implicitHeight + 16 : 0
            GoalProgress {
                id: rows
                y: 16
                width: parent.width
                goalModel: goal
                showsCount: false
            }
        }
    }
    Component {
        id: subGoalsComponent
        Item {
            objectName: "subGoalSection"
            implicitHeight: list.visible ? list.implicitHeight + 16 : 0
            SubGoalList {
                id: list
                y: 16
                width: parent.width
                goalModel: goal
            }
        }
    }
}
