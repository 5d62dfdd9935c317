import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A task's control on its card and in its detail screen's title bar: the status button and the
// overflow menu ("Add subtask" when offered, "Edit", "Delete"). Edit and Add subtask ask the owner
// to open the task form (`openForm` with the form's properties); both wait for the task's space.
RowLayout {
    id: actions

    // The task as a SpaceItemHandle.
    property var item
    // Whether "Add subtask" is offered.
    property bool offersAddSubtask: model.canAddSubtask
    // Whether a finished delete closes the screen (`deleted` is emitted either way).
    property bool closesOnDelete: false
    readonly property alias actionsModel: model
    readonly property Menu menu: menuPopup.popup

    // The menu's entries, made with the menu.
    readonly property var addSubtaskEntry: menu ? menu.addSubtaskEntry : null
    readonly property var editEntry: menu ? menu.editEntry : null
    readonly property var separator: menu ? menu.separator : null
    readonly property var deleteEntry: menu ? menu.deleteEntry : null

    signal openForm(var properties)
    signal deleted

    function edit() {
        if (model.spaceId !== "")
            openForm({ "spaceId": model.spaceId, "task": model.item });
    }
    function addSubtask() {
        if (model.spaceId !== "")
            openForm({ "spaceId": model.spaceId, "parentId": model.taskId });
    }

    spacing: 0

    TaskActionsModel {
        id: model
        item: actions.item
        onDeleted: actions.deleted()
    }

    // Neither button is disabled while a change is written (the model turns away a second one),
    // so the keyboard focus stays where it is.
    TaskStatusButton {
        objectName: "taskStatusButton"
        actionsModel: model
    }
    IconButton {
        id: menuButton
        objectName: "taskMenuButton"
        iconName: "more_vert"
        toolTip: qsTr("Task actions")
        accessibleName: qsTr("Actions for %1").arg(model.title)
        Accessible.role: Accessible.ButtonMenu
        onClicked: menuPopup.open()

        LazyPopup {
            id: menuPopup
            host: menuButton
            component: Component {
                Menu {
                    id: menu
                    objectName: "taskMenu"
                    readonly property ItemMenuEntry addSubtaskEntry: ItemMenuEntry {
                        objectName: "addSubtaskEntry"
                        text: qsTr("Add subtask")
                        iconName: "subdirectory_arrow_right"
                        onTriggered: actions.addSubtask()
                    }
                    readonly property ItemMenuEntry editEntry: ItemMenuEntry {
                        objectName: "editTaskEntry"
                        text: qsTr("Edit")
                        iconName: "edit_outlined"
                        onTriggered: actions.edit()
                    }
                    readonly property MenuSeparator separator: MenuSeparator {}
                    readonly property ItemMenuEntry deleteEntry: ItemMenuEntry {
                        objectName: "deleteTaskEntry"
                        text: qsTr("Delete")
                        iconName: "delete_outline"
                        danger: true
                        onTriggered: confirmDelete.open()
                    }
                    y: menuButton.height
                    x: menuButton.width - width
                    background: RaisedSurface {
                        implicitWidth: 220
                        implicitHeight: menu.Material.menuItemHeight
                        radius: 3
                        elevation: menu.Material.elevation
                    }
                    onAboutToShow: {
                        while (menu.count > 0)
                            menu.takeItem(0);
                        if (actions.offersAddSubtask)
                            menu.addItem(menu.addSubtaskEntry);
                        menu.addItem(menu.editEntry);
                        menu.addItem(menu.separator);
                        menu.addItem(menu.deleteEntry);
                    }
                }
            }
        }
    }

    LazyPopup {
        id: confirmDelete
        host: actions
        component: Component {
            ConfirmDeleteDialog {
                objectName: "confirmDeleteTask"
                title: qsTr("Delete task?")
                text: model.deleteText
                destructive: true
                onAccepted: model.deleteTask()
            }
        }
    }
}
