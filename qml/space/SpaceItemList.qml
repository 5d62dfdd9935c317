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
    property string emptyText: "Nothing here yet."
    // The list's accessible name.
    property string listName: "Items"

    signal openItem(string screen, var item)
    // A card asks for a form (ItemForms' `open`).
    signal openForm(string formName, var properties)

    function cardFocused(card, index) {
        if (card.activeFocus)
            cards.currentIndex = index;
    }
    signal openTaskForm(var properties)

    function moveFocus(step) {
        const next = Math.max(0, Math.min(cards.count - 1, cards.currentIndex + step));
        cards.currentIndex = next;
        cards.positionViewAtIndex(next, ListView.Contain);
        if (cards.currentItem)
            cards.currentItem.forceActiveFocus(Qt.TabFocusReason);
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
        text: visible ? "Error: " + list.listModel.errorText : ""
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
                    id: listCard
                    required property var model
                    required property int index
                    objectName: "itemListCard"
                    item: model.item
                    width: cards.width - cards.leftMargin - cards.rightMargin
                    focus: ListView.isCurrentItem
                    onTapped: list.openItem(model.screen, model.item)
                    onFormRequested: (formName, properties) => list.openForm(formName, properties)
                    onActiveFocusChanged: list.cardFocused(listCard, index)
                    Keys.onDownPressed: list.moveFocus(1)
                    Keys.onUpPressed: list.moveFocus(-1)
                }
            }
            DelegateChoice {
                ItemCard {
                    id: itemCard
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
                    onActiveFocusChanged: list.cardFocused(itemCard, index)
                    Keys.onDownPressed: list.moveFocus(1)
                    Keys.onUpPressed: list.moveFocus(-1)
                }
            }
        }
    }
}
