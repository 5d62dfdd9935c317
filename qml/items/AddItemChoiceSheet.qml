import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The content of one sheet of the add-item flow: a heading and one row per choice (a space, or a
// kind with its icon and subtitle). Up and Down move between the rows, Home and End go to the ends,
// Enter or Space chooses; the sheet closes with Escape (ModalSheet).
FocusScope {
    id: sheet

    property string title
    // [{title, subtitle, icon, ...}]; subtitle and icon may be missing.
    property var rows: []
    // The title also names the sheet for screen readers when it is not shown.
    property bool headingShown: true

    // The row that was chosen; the sheet then closes.
    signal chosen(var row)
    signal done

    // The first row takes the focus as from the keyboard, so its ring shows which row Enter chooses.
    onActiveFocusChanged: {
        if (activeFocus)
            focusRow(0);
    }

    implicitHeight: (headingShown ? heading.implicitHeight + 16 : 0) + rowColumn.implicitHeight + 16
    Accessible.role: Accessible.List
    Accessible.name: title

    function focusRow(index) {
        const row = repeater.itemAt(Math.max(0, Math.min(index, repeater.count - 1)));
        if (row) {
            row.forceActiveFocus(Qt.TabFocusReason);
            // A row that already had the focus (from the sheet opening) keeps its reason otherwise.
            row.focusReason = Qt.TabFocusReason;
        }
    }

    Label {
        id: heading
        objectName: "sheetTitle"
        x: 24
        y: 8
        width: parent.width - 48
        visible: sheet.headingShown
        height: visible ? implicitHeight : 0
        text: sheet.title
        elide: Text.ElideRight
        font.pixelSize: 16
        font.weight: Font.Medium
        color: AppTheme.onSurface
    }

    Flickable {
        id: flick
        anchors.top: sheet.headingShown ? heading.bottom : parent.top
        anchors.topMargin: sheet.headingShown ? 8 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        contentHeight: rowColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Keeps the focused row in view.
        function reveal(row) {
            if (row.y < contentY)
                contentY = row.y;
            else if (row.y + row.height > contentY + height)
                contentY = row.y + row.height - height;
        }

        Column {
            id: rowColumn
            width: flick.width

            Repeater {
                id: repeater
                model: sheet.rows

                ItemDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool hasIcon: (modelData.icon || "") !== ""
                    readonly property string subtitle: modelData.subtitle || ""

                    objectName: "choiceRow" + index
                    width: rowColumn.width
                    focus: index === 0
                    focusPolicy: Qt.StrongFocus
                    leftPadding: 24
                    rightPadding: 24
                    topPadding: subtitle !== "" ? 10 : 8
                    bottomPadding: subtitle !== "" ? 10 : 8
                    implicitHeight: Math.max(subtitle !== "" ? 64 : 48, implicitContentHeight + topPadding + bottomPadding)
                    text: modelData.title
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.description: subtitle
                    onClicked: {
                        sheet.chosen(modelData);
                        sheet.done();
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            flick.reveal(row);
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onDownPressed: sheet.focusRow(index + 1)
                    Keys.onUpPressed: sheet.focusRow(index - 1)
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Home) {
                            sheet.focusRow(0);
                            event.accepted = true;
                        } else if (event.key === Qt.Key_End) {
                            sheet.focusRow(repeater.count - 1);
                            event.accepted = true;
                        }
                    }

                    background: RowBackground {
                        control: row
                    }
                    contentItem: RowLayout {
                        spacing: 16
                        MaterialIcon {
                            visible: row.hasIcon
                            name: row.modelData.icon || ""
                            size: 24
                            color: AppTheme.primary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                text: row.text
                                elide: Text.ElideRight
                                font.pixelSize: 16
                                color: AppTheme.onSurface
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: row.subtitle !== ""
                                text: row.subtitle
                                wrapMode: Text.Wrap
                                font.pixelSize: 14
                                color: AppTheme.onSurfaceVariant
                            }
                        }
                    }
                }
            }
        }
    }
}
