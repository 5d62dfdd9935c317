import QtQuick
import QtQuick.Controls
import Orvanti

// Adds an item: "Add to which space?" when there is a choice, then the kinds the space offers, then
// the kind's form on `navigator`. `start(spaceId)` begins with that space, or with a choice among
// all spaces when it is empty. Dismissing a sheet ends the flow; so does leaving the page that was
// shown when the flow started.
Item {
    id: flow

    property StackView navigator: null
    readonly property alias spaceSheet: spaceSheet
    readonly property alias kindSheet: kindSheet
    // The form the flow opened last.
    property Item openedForm: null

    // The page shown when the flow started; every step checks that it still is.
    property Item origin: null
    property var chosenRow: null
    property string chosenSpaceId

    function start(spaceId) {
        origin = navigator ? navigator.currentItem : null;
        model.start(spaceId || "");
    }
    function stillShown() {
        return navigator !== null && navigator.currentItem === origin && origin !== null;
    }
    function offer(sheet, title, headingShown, rows) {
        chosenRow = null;
        const screen = sheet.show(choiceSheet, {
            "title": title,
            "headingShown": headingShown,
            "rows": rows
        });
        screen.chosen.connect(row => flow.chosenRow = row);
    }

    AddItemFlowModel {
        id: model
        onSpaceChoiceOffered: rows => {
            if (flow.stillShown())
                flow.offer(spaceSheet, qsTr("Add to which space?"), true, rows);
        }
        onKindChoiceOffered: (spaceId, rows) => {
            if (!flow.stillShown())
                return;
            flow.chosenSpaceId = spaceId;
            flow.offer(kindSheet, qsTr("Add item"), false, rows);
        }
        onFormChosen: (formName, properties) => {
            if (flow.stillShown())
                flow.openedForm = itemForms.open(flow.navigator, formName, properties);
        }
    }

    Component {
        id: choiceSheet
        AddItemChoiceSheet {}
    }

    // A choice goes on once its sheet has closed, so the next sheet or the form takes the focus.
    ModalSheet {
        id: spaceSheet
        objectName: "spaceSheet"
        onClosed: {
            const row = flow.chosenRow;
            flow.chosenRow = null;
            if (row && flow.stillShown())
                model.chooseSpace(row.spaceId);
        }
    }
    ModalSheet {
        id: kindSheet
        objectName: "kindSheet"
        onClosed: {
            const row = flow.chosenRow;
            flow.chosenRow = null;
            if (row && flow.stillShown())
                model.chooseKind(flow.chosenSpaceId, row.kind);
        }
    }

    ItemForms {
        id: itemForms
    }
}
