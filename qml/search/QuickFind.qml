import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Quick find: a find field over the content that searches every space as the person types. Results
// are grouped by space; each shows its kind, title, code and the matched words where they came from.
// Down moves from the field into the results, Up and Down move between them, Up from the first goes
// back to the field, typing on a result goes on in the field; Enter (or Space on a result) opens the
// chosen result (from the field, the first), Escape closes. `openItem` asks the shell to show an item's detail screen.
Popup {
    id: finder

    // The part of the window the field is centred over (the content area beside the sidebar).
    property real areaX: 0
    property real areaWidth: parent ? parent.width : 0
    readonly property alias model: findModel

    signal openItem(var item, string screen)

    parent: Overlay.overlay
    modal: true
    dim: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Closing at once: an open() while the style's exit transition still ran would be lost (Ctrl+F
    // right after Enter opened an item).
    exit: null
    padding: 0
    width: Math.max(0, Math.min(areaWidth - 32, 640))
    x: areaX + (areaWidth - width) / 2
    y: parent ? Math.min(64, parent.height / 10) : 0
    height: Math.min(body.implicitHeight, parent ? parent.height - y - 16 : 0)

    onOpened: {
        field.forceActiveFocus(Qt.PopupFocusReason);
        field.selectAll();
    }
    onClosed: field.clear()

    FocusReturn {
        popup: finder
    }

    QuickFindModel {
        id: findModel
        objectName: "quickFindModel"
        text: field.text
        markColor: AppTheme.primary
        onOpenRequested: (item, screen) => {
            finder.close();
            finder.openItem(item, screen);
        }
    }

    // The result in `row` takes the keyboard focus (its name is what a screen reader says).
    function focusResult(row) {
        if (row < 0 || row >= results.count)
            return;
        results.currentIndex = row;
        results.positionViewAtIndex(row, ListView.Contain);
        if (results.currentItem)
            results.currentItem.forceActiveFocus(Qt.TabFocusReason);
    }
    function openChosen() {
        findModel.open(results.currentIndex >= 0 ? results.currentIndex : 0);
    }

    background: Rectangle {
        color: AppTheme.surface
        radius: 16
        border.color: AppTheme.outlineVariant
    }

    contentItem: ColumnLayout {
        id: body
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            spacing: 8

            MaterialIcon {
                name: "search"
                size: 22
                color: AppTheme.onSurfaceVariant
            }
            TextField {
                id: field
                objectName: "quickFindField"
                Layout.fillWidth: true
                placeholderText: qsTr("Find in every space")
                Accessible.name: qsTr("Find in every space")
                Accessible.description: findModel.emptyText || findModel.error
                background: null
                font.pixelSize: 17
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText
                Keys.onDownPressed: finder.focusResult(results.currentIndex >= 0 ? results.currentIndex : 0)
                Keys.onReturnPressed: finder.openChosen()
                Keys.onEnterPressed: finder.openChosen()
                onTextChanged: results.currentIndex = -1
            }
            IconButton {
                objectName: "quickFindClose"
                iconName: "close"
                iconSize: 20
                toolTip: qsTr("Close find")
                onClicked: finder.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: message.visible || results.count > 0
            color: AppTheme.outlineVariant
        }

        Label {
            id: message
            objectName: "quickFindMessage"
            Layout.fillWidth: true
            Layout.margins: 16
            visible: text.length > 0
            text: findModel.error || findModel.emptyText
            wrapMode: Text.Wrap
            color: findModel.error ? AppTheme.error : AppTheme.onSurfaceVariant
        }

        ListView {
            id: results
            objectName: "quickFindResults"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 480)
            Layout.bottomMargin: count > 0 ? 8 : 0
            visible: count > 0
            clip: true
            model: findModel.results
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Results")

            section.property: "section"
            section.delegate: Label {
                required property string section
                width: ListView.view.width
                topPadding: 12
                bottomPadding: 4
                leftPadding: 16
                rightPadding: 16
                text: section
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.Medium
                color: AppTheme.onSurfaceVariant
                Accessible.role: Accessible.Heading
                Accessible.name: section
            }

            delegate: ItemDelegate {
                id: row

                required property int index
                required property string kindIcon
                required property string code
                required property string titleMarkup
                required property string fieldCaption
                required property string snippetMarkup
                required property bool closed
                required property string accessibleName

                objectName: "quickFindResult_" + index
                width: ListView.view.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 8
                focusPolicy: Qt.StrongFocus
                highlighted: ListView.isCurrentItem
                Accessible.role: Accessible.Button
                Accessible.name: accessibleName
                onClicked: findModel.open(index)
                Keys.onReturnPressed: findModel.open(index)
                Keys.onEnterPressed: findModel.open(index)
                Keys.onDownPressed: finder.focusResult(index + 1)
                Keys.onUpPressed: {
                    if (index === 0) {
                        results.currentIndex = -1;
                        field.forceActiveFocus(Qt.BacktabFocusReason);
                    } else {
                        finder.focusResult(index - 1);
                    }
                }
                // Typing goes on in the field (Space still activates the result, as on every row).
                Keys.onPressed: event => {
                    if (event.text.length === 0 || event.text.charCodeAt(0) <= 32 || event.modifiers & (Qt.ControlModifier | Qt.AltModifier))
                        return;
                    event.accepted = true;
                    field.forceActiveFocus(Qt.OtherFocusReason);
                    field.insert(field.cursorPosition, event.text);
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        results.currentIndex = index;
                }

                background: RowBackground {
                    control: row
                }

                contentItem: RowLayout {
                    spacing: 12
                    opacity: row.closed ? 0.7 : 1

                    MaterialIcon {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 2
                        name: row.kindIcon
                        size: 20
                        color: AppTheme.onSurfaceVariant
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            Layout.fillWidth: true
                            text: row.titleMarkup
                            textFormat: Text.StyledText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 15
                            color: AppTheme.onSurface
                            Accessible.ignored: true
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: row.fieldCaption.length > 0
                            text: row.fieldCaption + ": " + row.snippetMarkup
                            textFormat: Text.StyledText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 13
                            color: AppTheme.onSurfaceVariant
                            Accessible.ignored: true
                        }
                    }
                    Label {
                        Layout.alignment: Qt.AlignTop
                        text: row.code
                        font.pixelSize: 12
                        font.family: "monospace"
                        color: AppTheme.onSurfaceVariant
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
