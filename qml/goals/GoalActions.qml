import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// A goal's actions, on its card (card form) and in its detail screen's title bar (screen form, with
// `closesOnDelete` and `offersComment`): the kind's primary button while the goal is not done, then
// the menu ("Edit", "Mark done", "Add comment", "Delete"). "Edit" calls `editHandler` when one is
// given (sub-goal rows), otherwise asks for the kind's goal form once the goal's space is known.
// While an interval goal runs, a long press on its button (or the menu key on it) offers "Restart"
// and "Cancel". The dialogs are made the first time they are needed.
RowLayout {
    id: actions

    required property GoalViewModel goalModel
    property bool closesOnDelete: false
    property bool offersComment: false
    // Replaces the form for "Edit": a function taking nothing.
    property var editHandler: null

    readonly property alias primaryButton: primary
    readonly property Menu menu: menuPopup.popup
    readonly property Menu runningMenu: runningMenuPopup.popup
    readonly property alias dialogs: holder

    // The menu's entries, made with the menu.
    readonly property var editEntry: menu ? menu.editEntry : null
    readonly property var markDoneEntry: menu ? menu.markDoneEntry : null
    readonly property var addCommentEntry: menu ? menu.addCommentEntry : null
    readonly property var deleteEntry: menu ? menu.deleteEntry : null

    // Asks the owner to open a form (ItemForms' `open`).
    signal formRequested(string formName, var properties)
    signal deleted
    // In screen form, after a delete while the control is still shown: the screen should close.
    signal closeRequested
    // "Add comment" (screen form): the screen asks for the comment.
    signal commentRequested

    function primaryAction() {
        const m = goalModel;
        switch (m.kind) {
        case GoalViewModel.Basic:
            m.logOccurrence();
            break;
        case GoalViewModel.Accumulate:
            m.requestAmount();
            break;
        case GoalViewModel.Position:
        case GoalViewModel.Value:
            m.requestReading();
            break;
        case GoalViewModel.Compound:
            actions.dialog("subGoal").ask(false, "", "", "");
            break;
        case GoalViewModel.Interval:
            if (!m.running) {
                actions.showSpanTimeDialog(qsTr("Start %1").arg(m.title), time => m.startSpan(time));
            } else {
                const entryId = m.lastEntryId;
                if (entryId !== "")
                    actions.showSpanTimeDialog(qsTr("Stop %1").arg(m.title), time => m.stopSpan(entryId, time));
            }
            break;
        }
    }
    // Opens the span dialog titled `title` at the current moment; `onChosen(time)` gets the moment.
    function showSpanTimeDialog(title, onChosen) {
        const d = dialog("span");
        holder.spanHandler = onChosen;
        d.ask(title, goalModel.now());
    }
    // Opens the goal's menu under its button.
    function openMenu() {
        menuPopup.open();
    }
    function openRunningMenu(x, y) {
        if (goalModel.running && goalModel.lastEntryId !== "")
            runningMenuPopup.get().popup(primary, x, y);
    }
    function edit() {
        if (editHandler) {
            editHandler();
            return;
        }
        if (goalModel.spaceId !== "")
            formRequested(goalModel.formName, {
                              "spaceId": goalModel.spaceId,
                              "goal": goalModel.item
                          });
    }
    function confirmDelete() {
        const d = dialog("delete");
        d.text = goalModel.deleteText;
        d.open();
    }
    // The dialog named `name`, made on first use; the entry dialogs' files are loaded only then, not
    // with every card.
    function dialog(name) {
        if (!holder.made[name]) {
            const fromFile = (file, properties) => Qt.createComponent(Qt.resolvedUrl(file)).createObject(actions, properties);
            const unit = {
                "unit": Qt.binding(() => actions.goalModel.unit)
            };
            let d = null;
            switch (name) {
            case "amount":
                d = fromFile("AmountDialog.qml", unit);
                d.amountChosen.connect(amount => actions.goalModel.logAmount(amount));
                break;
            case "reading":
                d = fromFile("MeasurementDialog.qml", unit);
                d.readingChosen.connect(value => actions.goalModel.logReading(value));
                break;
            case "subGoal":
                d = fromFile("SubGoalCreateDialog.qml", {});
                // Editing changes a sub-goal (its row's edit handler); otherwise the compound goal gains one.
                d.subGoalChosen.connect((name, startingPosition, target) => {
                    if (d.editing)
                        actions.goalModel.updateBasics(name, target, startingPosition);
                    else
                        actions.goalModel.addChild(name, target, startingPosition);
                });
                break;
            case "span":
                d = fromFile("SpanTimeDialog.qml", {});
                d.momentChosen.connect(moment => {
                    if (holder.spanHandler)
                        holder.spanHandler(moment);
                });
                break;
            case "delete":
                d = deleteComponent.createObject(actions);
                break;
            }
            holder.made[name] = d;
        }
        return holder.made[name];
    }

    spacing: 0

    Connections {
        target: actions.goalModel
        function onAmountWanted(total) {
            const d = actions.dialog("amount");
            d.total = total;
            d.ask();
        }
        function onReadingWanted(last) {
            const d = actions.dialog("reading");
            d.lastReading = last;
            d.ask();
        }
        function onDeleted() {
            actions.deleted();
            if (actions.closesOnDelete && actions.visible)
                actions.closeRequested();
        }
    }

    QtObject {
        id: holder
        property var made: ({})
        // What the span dialog's chosen moment goes to.
        property var spanHandler: null
    }

    IconButton {
        id: primary
        objectName: "primaryButton"
        visible: !actions.goalModel.done
        tonal: true
        iconName: actions.goalModel.primaryIcon
        iconSize: 18
        enabled: !actions.goalModel.busy
        toolTip: {
            switch (actions.goalModel.kind) {
            case GoalViewModel.Basic:
                return qsTr("Log an occurrence");
            case GoalViewModel.Accumulate:
                return qsTr("Log an amount");
            case GoalViewModel.Compound:
                return qsTr("Add sub-goal");
            case GoalViewModel.Interval:
                return actions.goalModel.running ? qsTr("Stop") : qsTr("Start");
            default:
                return qsTr("Log reading");
            }
        }
        accessibleName: qsTr("%1 for %2", "action for goal").arg(toolTip).arg(actions.goalModel.title)
        Layout.rightMargin: 2
        onClicked: actions.primaryAction()
        onPressAndHold: actions.openRunningMenu(pressX, pressY)
        Keys.onMenuPressed: actions.openRunningMenu(width / 2, height)

        LazyPopup {
            id: runningMenuPopup
            host: primary
            component: Component {
                Menu {
                    id: runningMenu
                    objectName: "runningSpanMenu"
                    background: RaisedSurface {
                        implicitWidth: 180
                        implicitHeight: runningMenu.Material.menuItemHeight
                        radius: 3
                        elevation: runningMenu.Material.elevation
                    }
                    // The entry is read when the menu opens; the answer counts only while the control exists.
                    property string entryId
                    onAboutToShow: entryId = actions.goalModel.lastEntryId

                    ItemMenuEntry {
                        objectName: "restartEntry"
                        text: qsTr("Restart")
                        iconName: "replay"
                        onTriggered: {
                            if (actions.visible)
                                actions.goalModel.restartSpan(runningMenu.entryId);
                        }
                    }
                    ItemMenuEntry {
                        objectName: "cancelSpanEntry"
                        text: qsTr("Cancel")
                        iconName: "close"
                        onTriggered: {
                            if (actions.visible)
                                actions.goalModel.cancelSpan(runningMenu.entryId);
                        }
                    }
                }
            }
        }
    }
    IconButton {
        id: menuButton
        objectName: "goalMenuButton"
        iconName: "more_vert"
        iconSize: actions.offersComment ? 24 : 20
        toolTip: qsTr("Goal actions")
        accessibleName: qsTr("Actions for %1").arg(actions.goalModel.title)
        enabled: !actions.goalModel.busy
        Accessible.role: Accessible.ButtonMenu
        onClicked: actions.openMenu()

        LazyPopup {
            id: menuPopup
            host: menuButton
            component: Component {
                Menu {
                    id: menu
                    objectName: "goalMenu"
                    readonly property ItemMenuEntry editEntry: ItemMenuEntry {
                        objectName: "editEntry"
                        text: qsTr("Edit")
                        iconName: "edit_outlined"
                        onTriggered: actions.edit()
                    }
                    readonly property ItemMenuEntry markDoneEntry: ItemMenuEntry {
                        objectName: "markDoneEntry"
                        text: qsTr("Mark done")
                        iconName: "check"
                        onTriggered: actions.goalModel.markDone()
                    }
                    readonly property ItemMenuEntry addCommentEntry: ItemMenuEntry {
                        objectName: "addCommentEntry"
                        text: qsTr("Add comment")
                        iconName: "add_comment_outlined"
                        onTriggered: actions.commentRequested()
                    }
                    readonly property ItemMenuEntry deleteEntry: ItemMenuEntry {
                        objectName: "deleteEntry"
                        text: qsTr("Delete")
                        iconName: "delete_outline"
                        danger: true
                        onTriggered: actions.confirmDelete()
                    }
                    y: menuButton.height
                    x: menuButton.width - width
                    background: RaisedSurface {
                        implicitWidth: 220
                        implicitHeight: menu.Material.menuItemHeight
                        radius: 3
                        elevation: menu.Material.elevation
                    }
                    // Built each time it opens from what the goal offers now.
                    onAboutToShow: {
                        while (menu.count > 0)
                            menu.takeItem(0);
                        const entries = {
                            "edit": menu.editEntry,
                            "markDone": menu.markDoneEntry,
                            "addComment": menu.addCommentEntry,
                            "delete": menu.deleteEntry
                        };
                        for (const name of actions.goalModel.menuEntries(actions.offersComment))
                            menu.addItem(entries[name]);
                    }
                }
            }
        }
    }

    Component {
        id: deleteComponent
        ConfirmDeleteDialog {
            objectName: "confirmDeleteGoal"
            title: qsTr("Delete goal?")
            destructive: true
            // Only while the control is still shown.
            onAccepted: {
                if (actions.visible)
                    actions.goalModel.deleteGoal();
            }
        }
    }
}
