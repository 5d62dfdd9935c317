import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Creates a context (no `contextId`), prefilled with `initialName` and `initialSpaceIds`, or
// edits one: its name and its spaces.
Page {
    id: screen
    objectName: "contextFormScreen"

    property string contextId
    property string initialName
    property var initialSpaceIds: []
    // The context whose stored spaces the form starts with (the one edited or copied).
    property string spacesFromContextId
    readonly property alias model: form

    signal done

    title: form.title
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: done()

    ContextFormViewModel {
        id: form
        contextId: screen.contextId
        name: screen.initialName
        chosenSpaceIds: screen.initialSpaceIds
        spacesFromContextId: screen.spacesFromContextId
        onCloseRequested: screen.done()
    }

    header: FormHeader {
        title: form.title
        saveEnabled: !form.saving
        onCloseClicked: screen.done()
        onSaveClicked: form.save()
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: fields.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: fields
            x: 16
            y: 16
            width: body.width - 32
            spacing: 8

            FieldCaption {
                text: qsTr("Name *")
            }
            TextField {
                id: nameField
                objectName: "contextNameField"
                Layout.fillWidth: true
                Layout.topMargin: -8
                focus: true
                Accessible.name: qsTr("Name")
                Accessible.description: form.nameError
                text: form.name
                onTextEdited: form.name = text
                Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
            }
            Label {
                objectName: "contextNameError"
                Layout.topMargin: -4
                visible: text !== ""
                text: form.nameError
                color: AppTheme.error
                font.pixelSize: 12
            }
            Label {
                text: qsTr("Spaces")
                font.pixelSize: 14
                font.weight: Font.Medium
                color: AppTheme.onSurfaceVariant
            }
            BusyIndicator {
                visible: form.spacesStatus === LoadState.Loading
                running: visible
            }
            Label {
                visible: form.spacesStatus === LoadState.Error
                text: qsTr("Failed to load spaces")
                color: AppTheme.error
            }
            // The rows sit in a positioner: a layout would keep pointers to rows a new choice freed.
            Column {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    id: spaceChecks
                    model: form.spaces

                    CheckRow {
                        id: spaceCheck
                        required property var modelData
                        required property int index

                        objectName: "spaceCheck" + index
                        width: parent.width
                        text: modelData.name
                        checked: modelData.checked
                        onToggled: {
                            const hadFocus = activeFocus;
                            const at = index;
                            const rows = spaceChecks;
                            // The choice rebuilds the rows; the keyboard focus stays on this one.
                            form.setSpaceChosen(modelData.spaceId, checked);
                            if (hadFocus)
                                Qt.callLater(() => {
                                    const row = rows.itemAt(at);
                                    if (row)
                                        row.forceActiveFocus(Qt.OtherFocusReason);
                                });
                        }
                    }
                }
            }
        }
    }
}
