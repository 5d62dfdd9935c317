import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanti

// Creates a space (no `spaceId`) or edits one: name, code, colour, icon and features.
Page {
    id: screen
    objectName: "spaceFormScreen"

    property string spaceId
    readonly property alias model: form

    // Asks whoever opened the form to close it.
    signal done

    title: form.title
    Accessible.name: title
    // Opened as a page (the narrow layout), it takes the focus; in a sheet the sheet gives it.
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: done()

    // Each chip group (colours, icons) is one Tab stop: Tab reaches the chip last focused in it (at
    // first the chosen one, or the first chip) and goes on past the group; Left and Right move
    // between the chips, Space or Enter chooses.
    property int colorTabStop: Math.max(0, form.colorIndex)
    property string iconTabStop: form.iconName !== "" ? form.iconName : (form.iconNames[0] || "")

    function focusChip(repeater, index) {
        const chip = repeater.itemAt(Math.max(0, Math.min(repeater.count - 1, index)));
        if (chip)
            chip.forceActiveFocus(Qt.TabFocusReason);
    }

    implicitWidth: 560
    implicitHeight: header.implicitHeight + body.contentHeight

    SpaceFormViewModel {
        id: form
        spaceId: screen.spaceId
        onCloseRequested: screen.done()
        onMessageShown: text => message.show(text)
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
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: fields
            x: 16
            y: 16
            width: body.width - 32
            spacing: 12

            FieldCaption {
                text: qsTr("Name *")
            }
            TextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                Layout.topMargin: -12
                focus: true
                Accessible.name: qsTr("Name")
                Accessible.description: form.nameError
                text: form.name
                onTextEdited: form.setName(text)
                Keys.onReturnPressed: codeField.forceActiveFocus()
                Keys.onEnterPressed: codeField.forceActiveFocus()
            }
            Label {
                objectName: "nameError"
                Layout.topMargin: -8
                visible: text !== ""
                text: form.nameError
                color: AppTheme.error
                font.pixelSize: 12
            }

            FieldCaption {
                text: qsTr("Code *")
            }
            TextField {
                id: codeField
                objectName: "codeField"
                Layout.fillWidth: true
                Layout.topMargin: -12
                Accessible.name: qsTr("Code")
                Accessible.description: codeHelper.text
                Accessible.editable: !form.codeLocked
                Accessible.readOnly: form.codeLocked
                text: form.code
                enabled: !form.codeLocked
                readOnly: form.codeLocked
                onTextEdited: {
                    form.setCode(text);
                    cursorPosition = length;
                }
            }
            Label {
                id: codeHelper
                objectName: "codeHelper"
                Layout.fillWidth: true
                Layout.topMargin: -8
                text: form.codeError !== "" ? form.codeError : form.codeHelperText
                color: form.codeError !== "" ? AppTheme.error : AppTheme.onSurfaceVariant
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }

            Label {
                text: qsTr("Color")
                font.pixelSize: 14
                font.weight: Font.Medium
                color: AppTheme.onSurfaceVariant
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    id: colorRepeater
                    model: form.colorChoices

                    AbstractButton {
                        required property var modelData
                        required property int index
                        readonly property bool chosen: form.colorIndex === index

                        objectName: "colorChoice" + index
                        width: 36
                        height: 36
                        focusPolicy: index === screen.colorTabStop ? Qt.StrongFocus : Qt.ClickFocus
                        onActiveFocusChanged: {
                            if (activeFocus)
                                screen.colorTabStop = index;
                        }
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Keys.onRightPressed: screen.focusChip(colorRepeater, index + 1)
                        Keys.onLeftPressed: screen.focusChip(colorRepeater, index - 1)
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: qsTr("Colour %1").arg(modelData.label)
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        readonly property int accessibleRole: Accessible.RadioButton
                        readonly property bool accessibleChecked: chosen
                        ToolTip.text: modelData.label
                        ToolTip.visible: hovered
                        ToolTip.delay: 500
                        onClicked: form.toggleColor(index)

                        background: Rectangle {
                            radius: width / 2
                            color: modelData.color
                            border.width: parent.chosen ? 3 : 0
                            border.color: AppTheme.onSurface

                            FocusRing {
                                control: parent.parent
                                inset: -4
                                radius: width / 2
                            }
                        }
                        contentItem: MaterialIcon {
                            visible: parent.chosen
                            name: "check"
                            size: 20
                            color: parent.modelData.darkMark ? "black" : "white"
                        }
                    }
                }
            }

            Label {
                text: qsTr("Icon")
                font.pixelSize: 14
                font.weight: Font.Medium
                color: AppTheme.onSurfaceVariant
            }
            Flow {
                Layout.fillWidth: true
                spacing: 4

                Repeater {
                    id: iconRepeater
                    model: form.iconNames

                    AbstractButton {
                        required property string modelData
                        required property int index
                        readonly property bool chosen: form.iconName === modelData
                        readonly property color tint: AppTheme.legibleForeground(
                                                          form.hasColor ? form.color : AppTheme.primary, AppTheme.dark)

                        objectName: "iconChoice_" + modelData
                        width: 40
                        height: 40
                        focusPolicy: modelData === screen.iconTabStop ? Qt.StrongFocus : Qt.ClickFocus
                        onActiveFocusChanged: {
                            if (activeFocus)
                                screen.iconTabStop = modelData;
                        }
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Keys.onRightPressed: screen.focusChip(iconRepeater, index + 1)
                        Keys.onLeftPressed: screen.focusChip(iconRepeater, index - 1)
                        Accessible.role: Accessible.RadioButton
                        // The icon's name in words: "local_cafe" reads "local cafe".
                        Accessible.name: qsTr("Icon %1").arg(modelData.replace(/_/g, " "))
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        readonly property int accessibleRole: Accessible.RadioButton
                        readonly property bool accessibleChecked: chosen
                        onClicked: form.toggleIcon(modelData)

                        background: Rectangle {
                            radius: 8
                            color: parent.chosen ? Qt.rgba(parent.tint.r, parent.tint.g, parent.tint.b, 0.15) : "transparent"
                            border.width: parent.chosen ? 1 : 0
                            border.color: parent.tint

                            FocusRing {
                                control: parent.parent
                                inset: 0
                                radius: 8
                            }
                        }
                        contentItem: MaterialIcon {
                            name: parent.modelData
                            size: 22
                            color: parent.tint
                        }
                    }
                }
            }

            Label {
                text: qsTr("Features")
                font.pixelSize: 14
                font.weight: Font.Medium
                color: AppTheme.onSurfaceVariant
            }
            SwitchRow {
                objectName: "tasksSwitch"
                Layout.fillWidth: true
                text: qsTr("Tasks")
                checked: form.tasksEnabled
                onToggled: form.tasksEnabled = checked
            }
            SwitchRow {
                objectName: "subtasksSwitch"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                visible: form.tasksEnabled
                text: qsTr("Subtasks")
                checked: form.allowSubtasks
                onToggled: form.allowSubtasks = checked
            }
            ColumnLayout {
                objectName: "depthRow"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                visible: form.tasksEnabled && form.allowSubtasks
                spacing: 0

                Label {
                    Layout.leftMargin: 16
                    text: qsTr("Max task depth")
                    font.pixelSize: 14
                    color: AppTheme.onSurface
                }
                Label {
                    objectName: "depthSubtitle"
                    Layout.leftMargin: 16
                    text: form.depthSubtitle
                    font.pixelSize: 12
                    color: AppTheme.onSurfaceVariant
                }
                RowLayout {
                    Layout.fillWidth: true

                    Slider {
                        id: depthSlider
                        objectName: "depthSlider"
                        Layout.fillWidth: true
                        from: 1
                        to: 10
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: form.depthSliderValue
                        onMoved: form.setMaxTaskDepth(value)
                        Accessible.role: Accessible.Slider
                        Accessible.name: qsTr("Max task depth")
                        handle: SliderKnob {
                            control: depthSlider
                        }
                    }
                    Label {
                        objectName: "depthValue"
                        text: Math.round(depthSlider.value)
                        font.pixelSize: 14
                        color: AppTheme.onSurface
                    }
                }
            }
            SwitchRow {
                objectName: "itemListsSwitch"
                Layout.fillWidth: true
                text: qsTr("Item lists")
                checked: form.itemListsEnabled
                onToggled: form.itemListsEnabled = checked
            }
            SwitchRow {
                objectName: "goalsSwitch"
                Layout.fillWidth: true
                text: qsTr("Goals")
                checked: form.goalsEnabled
                onToggled: form.goalsEnabled = checked
            }

            Rectangle {
                visible: form.editing
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: AppTheme.outlineVariant
            }
            ListRow {
                id: deleteEntry
                objectName: "deleteSpaceEntry"
                visible: form.editing
                Layout.fillWidth: true
                text: qsTr("Delete space")
                Accessible.name: qsTr("Delete space %1").arg(form.name)
                icon.source: ""
                Material.foreground: AppTheme.error
                onClicked: deleteDialog.open()

                contentItem: RowLayout {
                    spacing: 12
                    MaterialIcon {
                        name: "delete_outline"
                        size: 22
                        color: AppTheme.error
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Delete space")
                        color: AppTheme.error
                        font.pixelSize: 14
                    }
                }
            }
        }
    }

    ConfirmDeleteDialog {
        id: deleteDialog
        objectName: "deleteSpaceDialog"
        title: qsTr("Delete space?")
        text: qsTr("This will delete the space and all its data. This cannot be undone.")
        destructive: true
        onAccepted: form.deleteSpace()
    }

    FormMessage {
        id: message
        objectName: "formMessage"
    }
}
