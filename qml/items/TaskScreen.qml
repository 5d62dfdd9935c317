import QtQuick
import QtQuick.Controls
import Orvanti

// A task's detail screen: the breadcrumb and chips, the description in the medium body style and
// the variant colour, the subtasks; the title bar carries the task's actions, and deleting the task
// closes the screen. Ancestors and subtasks open their own screens; "Edit" and "Add subtask" push
// the task form. Below the subtasks come the task's comments: the filter, a form adding one and the
// comments, newest first; a tap on a comment offers its edit dialog.
SpaceItemScreen {
    id: taskScreen
    objectName: "TaskScreen"
    descriptionPixelSize: 14
    descriptionColor: AppTheme.onSurfaceVariant

    readonly property alias taskModel: task

    function openTask(item) {
        // By URL: a screen file cannot name its own type.
        const stack = taskScreen.StackView.view;
        if (stack)
            stack.push(Qt.resolvedUrl("TaskScreen.qml"), { "openedItem": item });
    }
    function openForm(properties) {
        taskForms.open(taskScreen.StackView.view, properties);
    }

    TaskViewModel {
        id: task
        item: taskScreen.screenModel.item
    }
    TaskForms {
        id: taskForms
    }
    ActivityMergedList {
        id: comments
        objectName: "activityList"
        item: taskScreen.screenModel.item
        filter: taskScreen.body.bodyState.activityFilter
    }
    ActivityDialogs {
        id: commentDialogs
        objectName: "activityDialogs"
        itemId: comments.itemId
    }

    actions: Component {
        TaskActions {
            objectName: "taskActions"
            item: taskScreen.screenModel.item
            closesOnDelete: true
            onOpenForm: properties => taskScreen.openForm(properties)
            onDeleted: taskScreen.close()
        }
    }
    metadata: Component {
        TaskMetadata {
            objectName: "taskMetadata"
            taskModel: task
            onOpenTask: item => taskScreen.openTask(item)
        }
    }
    content: Component {
        TaskSubtasks {
            objectName: "taskSubtasks"
            taskModel: task
            topGap: 12
            onOpenTask: item => taskScreen.openTask(item)
            onAddSubtask: {
                if (task.spaceId !== "")
                    taskScreen.openForm({ "spaceId": task.spaceId, "parentId": task.taskId });
            }
        }
    }
    activity: Component {
        TaskComments {
            objectName: "taskComments"
            taskId: comments.itemId
            filter: taskScreen.body.bodyState.activityFilter
            onFilterChosen: filter => taskScreen.body.bodyState.activityFilter = filter
        }
    }
    activityRows: comments.rows
    activityDelegate: Component {
        ActivityListRow {
            onEditRequested: (commentId, body) => commentDialogs.editComment(commentId, body)
        }
    }
}
