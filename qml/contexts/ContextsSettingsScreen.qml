import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// The contexts: each with its number of spaces, to duplicate, edit or delete; "+" adds one. The
// context form opens on the same navigation stack as this screen.
Page {
    id: screen
    objectName: "contextsSettingsScreen"

    readonly property alias model: settings

    title: qsTr("Contexts")
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: done()

    // `contextId` is empty for a new context.
    // `sourceId`: the context whose stored spaces the form starts with.
    function openForm(contextId, initialName, initialSpaceIds, sourceId) {
        const stack = StackView.view;
        if (!stack)
            return null;
        const page = stack.push(contextForm, {
            "contextId": contextId,
            "initialName": initialName,
            "initialSpaceIds": initialSpaceIds,
            "spacesFromContextId": sourceId || ""
        });
        page.done.connect(() => {
            if (stack.currentItem === page)
                stack.pop();
        });
        return page;
    }

    Component {
        id: contextForm
        ContextFormScreen {}
    }

    signal done

    ContextsSettingsViewModel {
        id: settings
    }

    header: ToolBar {
        implicitHeight: 56
        Material.elevation: 0
        Material.foreground: AppTheme.onSurface
        background: Rectangle {
            color: AppTheme.surface
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            spacing: 8

            IconButton {
                objectName: "backButton"
                iconName: "arrow_back"
                toolTip: qsTr("Back")
                onClicked: screen.done()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Contexts")
                font.pixelSize: 22
                color: AppTheme.onSurface
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: settings.status === LoadState.Loading
        running: visible
    }
    Label {
        anchors.centerIn: parent
        visible: settings.status === LoadState.Error || settings.status === LoadState.Empty
        text: settings.status === LoadState.Error ? qsTr("Failed to load contexts") : qsTr("No contexts yet. Tap + to create one.")
        color: AppTheme.onSurfaceVariant
        font.pixelSize: 14
    }

    ListView {
        id: list
        objectName: "contextList"
        anchors.fill: parent
        visible: settings.status === LoadState.Shown
        model: settings.contexts
        clip: true
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Contexts")

        // A row reads as the context and its count; Tab goes to its buttons, which say which context
        // they act on.
        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "contextRow" + index
            width: ListView.view.width
            implicitHeight: 64
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name
            Accessible.description: modelData.countText
            background: RowBackground {
                control: row
            }

            contentItem: RowLayout {
                spacing: 4

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "contextName"
                        Layout.fillWidth: true
                        text: row.modelData.name
                        elide: Text.ElideRight
                        font.pixelSize: 16
                        color: AppTheme.onSurface
                    }
                    Label {
                        objectName: "contextCount"
                        text: row.modelData.countText
                        font.pixelSize: 13
                        color: AppTheme.onSurfaceVariant
                    }
                }
                IconButton {
                    objectName: "duplicateButton"
                    iconName: "content_copy_outlined"
                    toolTip: qsTr("Duplicate", "verb")
                    accessibleName: qsTr("Duplicate context %1").arg(row.modelData.name)
                    onClicked: screen.openForm("", qsTr("%1 copy").arg(row.modelData.name), row.modelData.spaceIds, row.modelData.contextId)
                }
                IconButton {
                    objectName: "editButton"
                    iconName: "edit_outlined"
                    toolTip: qsTr("Edit")
                    accessibleName: qsTr("Edit context %1").arg(row.modelData.name)
                    onClicked: screen.openForm(row.modelData.contextId, row.modelData.name, row.modelData.spaceIds, row.modelData.contextId)
                }
                IconButton {
                    objectName: "deleteButton"
                    iconName: "delete_outline"
                    toolTip: qsTr("Delete")
                    accessibleName: qsTr("Delete context %1").arg(row.modelData.name)
                    onClicked: {
                        deleteDialog.contextId = row.modelData.contextId;
                        deleteDialog.contextName = row.modelData.name;
                        deleteDialog.open();
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "addContextButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        highlighted: true
        background.layer.enabled: false
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add context")
        ButtonShadow {}
        FocusRing {
            control: parent
            inset: -3
            radius: width / 2
        }
        ToolTip.text: qsTr("Add context")
        ToolTip.visible: hovered
        ToolTip.delay: 500
        contentItem: MaterialIcon {
            name: "add"
            size: 24
            color: AppTheme.onPrimary
        }
        onClicked: screen.openForm("", "", [])
    }

    ConfirmDeleteDialog {
        id: deleteDialog
        objectName: "deleteContextDialog"

        property string contextId
        property string contextName

        title: qsTr("Delete Context")
        text: qsTr("Delete \"%1\"? This cannot be undone.").arg(contextName)
        onAccepted: settings.deleteContext(contextId)
    }
}
