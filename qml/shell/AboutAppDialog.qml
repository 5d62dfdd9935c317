import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Names the application, shows its version and a one-line description, and links to the website.
Dialog {
    id: dialog

    objectName: "aboutDialog"
    title: qsTr("About")
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    onAboutToShow: about.load()
    onOpened: websiteLink.forceActiveFocus(Qt.PopupFocusReason)
    background: RaisedSurface {
        elevation: dialog.Material.elevation
    }

    AboutDialogModel {
        id: about
    }

    FocusReturn {
        popup: dialog
    }

    ColumnLayout {
        width: 320
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        Label {
            objectName: "aboutName"
            Layout.preferredWidth: 320
            text: about.name
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.Medium
            color: AppTheme.onSurface
        }
        Label {
            objectName: "aboutVersion"
            Layout.topMargin: 4
            Layout.preferredWidth: 320
            text: about.versionLine
            font.pixelSize: 12
            color: AppTheme.onSurfaceVariant
        }
        Label {
            objectName: "aboutDescription"
            Layout.topMargin: 12
            Layout.preferredWidth: 320
            text: qsTr("Organize your tasks and goals into spaces for the different parts of your life.")
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: AppTheme.onSurface
        }
        AbstractButton {
            id: websiteLink
            objectName: "aboutWebsiteLink"
            Layout.topMargin: 12
            Layout.maximumWidth: 320
            text: about.website
            focusPolicy: Qt.StrongFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Accessible.role: Accessible.Link
            Accessible.name: text
            onClicked: about.openWebsite()

            contentItem: Label {
                text: websiteLink.text
                elide: Text.ElideRight
                font.pixelSize: 14
                font.underline: true
                color: AppTheme.primary
            }
            background: FocusRing {
                control: websiteLink
                inset: -2
                radius: 2
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
        AbstractButton {
            id: coffee
            objectName: "coffeeButton"
            Layout.topMargin: 16
            Layout.maximumWidth: 320
            leftPadding: 16
            rightPadding: 20
            topPadding: 10
            bottomPadding: 10
            text: qsTr("Buy me a coffee")
            focusPolicy: Qt.StrongFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: about.openWebsite()

            background: Rectangle {
                radius: height / 2
                color: coffee.hovered ? Qt.darker(AppTheme.secondaryContainer, 1.04) : AppTheme.secondaryContainer
                FocusRing {
                    control: coffee
                    inset: -2
                    radius: height / 2
                }
            }
            contentItem: RowLayout {
                spacing: 8

                MaterialIcon {
                    name: "local_cafe_outlined"
                    size: 18
                    color: AppTheme.onSecondaryContainer
                }
                Label {
                    Layout.fillWidth: true
                    text: coffee.text
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: AppTheme.onSecondaryContainer
                }
            }
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "aboutCloseButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
