import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Orvanti

// A scrolling column of item cards over a screen's list: a progress indicator until the first
// list arrives, "Error: {error}" on failure, the empty text for no items. A reload keeps the
// previous cards. `openItem` asks the screen to show an item's detail screen, `openForm` a form.
Item {
    id: list

    // A HomeScreenModel or SpaceScreenModel.
    property var listModel
    property string emptyText: qsTr("Nothing here yet.")
    // The list's accessible name.
    property string listName: qsTr("Items")

    signal openItem(string screen, var item)
    // A card asks for a form (ItemForms' `open`).
    signal openForm(string formName, var properties)

    signal openTaskForm(var properties)

    // Whatever inside a card takes the focus (the card itself, or one of its buttons reached by
    // Shift+Tab from below) scrolls that card into view; a focused card becomes the current one.
    // A card's button leaves the current index alone: the current card takes the list's focus, so
    // changing it would pull the focus off the button.
    function revealFocusedCard() {
        const focused = list.Window.activeFocusItem;
        for (let item = focused; item; item = item.parent) {
            if (item.parent === cards.contentItem) {
                if (item.index !== undefined) {
                    if (item === focused)
                        cards.currentIndex = item.index;
                    list.bringIntoView(item);
                }
                return;
            }
        }
    }

    function moveFocus(from, step) {
        const next = Math.max(0, Math.min(cards.count - 1, from + step));
        cards.currentIndex = next;
        cards.positionViewAtIndex(next, ListView.Contain);
        if (cards.currentItem)
            cards.currentItem.forceActiveFocus(Qt.TabFocusReason);
    }

    // Scrolls the least that shows the whole card above the lowest `bottomMargin` pixels of the view,
    // where the screen's add button floats (the card's top first when it is taller than that).
    function bringIntoView(card) {
        const top = card.mapToItem(cards, 0, 0).y;
        const room = cards.height - cards.bottomMargin;
        if (top + card.height > room)
            cards.contentY += Math.min(top, top + card.height - room);
        else if (top < 0)
            cards.contentY += top;
    }

    // Gives the focus to the last card's last control (Shift+Tab from the control below the list):
    // the focus chain only holds the cards that exist, which are those near the view, so the view
    // first moves to the end. Returns false when there is no card.
    function focusLastCard() {
        if (!cards.visible || cards.count === 0)
            return false;
        cards.positionViewAtEnd();
        cards.forceLayout();
        const last = cards.itemAtIndex(cards.count - 1);
        if (!last)
            return false;
        let target = last;
        for (let next = last.nextItemInFocusChain(true); next && next !== last; next = next.nextItemInFocusChain(true)) {
            let inside = false;
            for (let p = next.parent; p && !inside; p = p.parent)
                inside = p === last;
            if (!inside)
                break;
            target = next;
        }
        target.forceActiveFocus(Qt.BacktabFocusReason);
        return true;
    }

    // For the control below the list: Shift+Tab (Backtab, or Tab with Shift) goes to the last card,
    // wherever the list is scrolled. Other keys pass on.
    function backtabToLastCard(event) {
        const backtab = event.key === Qt.Key_Backtab || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier));
        event.accepted = backtab && focusLastCard();
    }

    Connections {
        target: list.Window.window
        function onActiveFocusItemChanged() {
            list.revealFocusedCard();
        }
    }

    BusyIndicator {
        objectName: "listLoading"
        anchors.centerIn: parent
        running: visible
        visible: list.listModel && list.listModel.listState === LoadState.Loading
    }

    Label {
        objectName: "listError"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: list.listModel && list.listModel.listState === LoadState.Error
        text: visible ? qsTr("Error: %1").arg(list.listModel.errorText) : ""
        color: AppTheme.error
    }

    Label {
        objectName: "listEmpty"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: list.listModel && list.listModel.listState === LoadState.Shown && list.listModel.items.count === 0
        text: list.emptyText
        color: AppTheme.onSurfaceVariant
    }

    ListView {
        id: cards
        objectName: "itemCards"
        anchors.fill: parent
        visible: list.listModel && list.listModel.listState === LoadState.Shown
        model: list.listModel ? list.listModel.items : null
        spacing: 12
        topMargin: 12
        leftMargin: 16
        rightMargin: 16
        // Room below the last card so it scrolls clear of the add button.
        bottomMargin: 96
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}
        focus: true
        // Up and Down move between the cards, as the cards move the current index with the focus.
        keyNavigationEnabled: false
        Accessible.role: Accessible.List
        Accessible.name: list.listName

        // A kind with a card of its own gets it; the others share the plain item card.
        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "itemList"
                ItemListCard {
                    required property var model
                    required property int index
                    objectName: "itemListCard"
                    item: model.item
                    width: cards.width - cards.leftMargin - cards.rightMargin
                    focus: ListView.isCurrentItem
                    onTapped: list.openItem(model.screen, model.item)
                    onFormRequested: (formName, properties) => list.openForm(formName, properties)
                    Keys.onDownPressed: list.moveFocus(index, 1)
                    Keys.onUpPressed: list.moveFocus(index, -1)
                }
            }
            DelegateChoice {
                ItemCard {
                    required property var model
                    required property int index
                    objectName: model.kind + "Card"
                    item: model.item
                    kind: model.kind
                    width: cards.width - cards.leftMargin - cards.rightMargin
                    focus: ListView.isCurrentItem
                    onTapped: list.openItem(model.screen, model.item)
                    onFormRequested: (formName, properties) => list.openForm(formName, properties)
                    onOpenItem: (screenName, item) => list.openItem(screenName, item)
                    onOpenTaskForm: properties => list.openTaskForm(properties)
                    Keys.onDownPressed: list.moveFocus(index, 1)
                    Keys.onUpPressed: list.moveFocus(index, -1)
                }
            }
        }
    }
}
