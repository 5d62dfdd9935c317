import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Sync with a CalDAV server: the server, the user name and the password, "Connect" (which finds the
// calendars that hold tasks), then for each space the calendar it syncs with, a new one named after it,
// or none (it stays on this machine), and "Sync now". Goals and their trackers stay on this machine.
Page {
    id: screen
    objectName: "syncSettingsScreen"

    readonly property alias model: settings
    // The space whose calendar was just chosen: its row is made anew when the links are read again, and
    // the keyboard focus goes back to it.
    property string focusedSpace: ""

    signal done

    title: qsTr("Sync")
    Accessible.name: title
    StackView.onActivated: urlField.forceActiveFocus(Qt.TabFocusReason)
    Keys.onEscapePressed: done()

    function connectNow() {
        if (settings.needsPlainHttpConsent(urlField.text)) {
            plainHttpDialog.open();
            return;
        }
        settings.connectTo(urlField.text, userField.text, passwordField.text, false);
    }

    SyncSettingsViewModel {
        id: settings
        onStateChanged: {
            if (!busy && connected && urlField.text.length === 0) {
                urlField.text = serverUrl;
                userField.text = userName;
            }
        }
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
                text: screen.title
                font.pixelSize: 22
                color: AppTheme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: Math.min(640, flick.width - 32)
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: qsTr("Tasks and lists of the spaces you link sync with a CalDAV server (Nextcloud, Radicale, Xandikos, your mail provider's calendar), so your other devices see them too. Goals and their trackers stay on this machine.")
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: AppTheme.onSurfaceVariant
            }

            TextField {
                id: urlField
                objectName: "syncUrlField"
                Layout.fillWidth: true
                placeholderText: qsTr("Server, e.g. https://cloud.example.org/remote.php/dav")
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Server address")
                onAccepted: userField.forceActiveFocus(Qt.TabFocusReason)
            }
            TextField {
                id: userField
                objectName: "syncUserField"
                Layout.fillWidth: true
                placeholderText: qsTr("User name")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Accessible.name: qsTr("User name")
                onAccepted: passwordField.forceActiveFocus(Qt.TabFocusReason)
            }
            TextField {
                id: passwordField
                objectName: "syncPasswordField"
                Layout.fillWidth: true
                placeholderText: settings.connected ? qsTr("Password (kept in the secret store)") : qsTr("Password")
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Password")
                Accessible.passwordEdit: true
                onAccepted: screen.connectNow()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TextButton {
                    id: connectButton
                    objectName: "syncConnectButton"
                    Layout.leftMargin: -8
                    text: settings.connected ? qsTr("Connect again") : qsTr("Connect")
                    enabled: !settings.busy
                    Accessible.name: qsTr("Connect to the server and find its calendars")
                    onClicked: screen.connectNow()
                }
                BusyIndicator {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    running: settings.busy
                    visible: running
                    Accessible.name: qsTr("Working")
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "syncSecretStoreNote"
                Layout.fillWidth: true
                visible: settings.sync !== null && settings.sync.secretStoreMissing
                text: qsTr("This desktop has no secret store: the password is not saved, and Orvanti asks for it once each time it starts.")
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: AppTheme.onSurfaceVariant
            }
            Label {
                objectName: "syncMessage"
                Layout.fillWidth: true
                visible: text.length > 0
                text: settings.message
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: settings.failed ? AppTheme.error : AppTheme.onSurface
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Label {
                Layout.topMargin: 16
                visible: settings.connected
                text: qsTr("Spaces")
                font.pixelSize: 16
                font.weight: Font.Medium
                color: AppTheme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Label {
                Layout.fillWidth: true
                visible: settings.connected
                text: qsTr("Choose the calendar each space syncs with. A space not linked stays on this machine.")
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: AppTheme.onSurfaceVariant
            }
            Repeater {
                model: settings.connected ? settings.spaces : []

                RowLayout {
                    id: spaceRow
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 12

                    Rectangle {
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 12
                        radius: 6
                        color: spaceRow.modelData.color.length > 0 ? spaceRow.modelData.color : AppTheme.primary
                        Accessible.ignored: true
                    }
                    Label {
                        Layout.preferredWidth: 160
                        text: spaceRow.modelData.name
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        color: AppTheme.onSurface
                    }
                    ComboBox {
                        id: linkBox
                        objectName: "syncLinkBox_" + spaceRow.modelData.code
                        Component.onCompleted: if (spaceRow.modelData.code === screen.focusedSpace) linkBox.forceActiveFocus(Qt.TabFocusReason)
                        Layout.fillWidth: true
                        model: spaceRow.modelData.choices
                        currentIndex: spaceRow.modelData.current
                        enabled: !settings.busy
                        Accessible.name: qsTr("Calendar for %1").arg(spaceRow.modelData.name)
                        FocusRing {
                            control: linkBox
                        }
                        onActivated: index => {
                            screen.focusedSpace = spaceRow.modelData.code;
                            settings.chooseLink(spaceRow.modelData.code, index);
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: settings.connected
                spacing: 8

                TextButton {
                    objectName: "syncNowButton"
                    Layout.leftMargin: -8
                    text: qsTr("Sync now")
                    enabled: settings.sync !== null && settings.sync.status !== SyncController.Syncing
                    onClicked: settings.syncNow()
                }
                TextButton {
                    objectName: "syncDiscoverButton"
                    text: qsTr("Find calendars again")
                    enabled: !settings.busy
                    onClicked: settings.discover()
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "syncPageStatus"
                Layout.fillWidth: true
                visible: settings.connected && text.length > 0
                text: settings.sync ? settings.sync.statusText : ""
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: settings.sync && settings.sync.status === SyncController.Failed ? AppTheme.error
                                                                                         : AppTheme.onSurfaceVariant
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Sync status: %1").arg(text)
            }
        }
    }

    ConfirmDeleteDialog {
        id: plainHttpDialog
        objectName: "plainHttpDialog"
        title: qsTr("Send the password unencrypted?")
        text: qsTr("%1 is reached over plain http: your password and your tasks travel unencrypted and anyone on the network can read them. Use https unless this is a network you trust.").arg(urlField.text.trim())
        destructive: true
        confirmText: qsTr("Connect anyway")
        onAccepted: settings.connectTo(urlField.text, userField.text, passwordField.text, true)
    }
}
