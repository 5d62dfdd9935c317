import QtQuick
import QtQuick.Layouts
import Orvanti

// Adds a comment to an item without leaving its screen: a field ("Add a comment", one to four
// lines) with a send button at its bottom right. The send button and Enter store the trimmed text as
// a comment and clear the field; a blank text does nothing.
RowLayout {
    id: form

    required property string itemId

    function send() {
        if (actions.add(field.text))
            field.clear();
    }

    objectName: "inlineCommentForm"
    spacing: 4

    CommentActions {
        id: actions
        itemId: form.itemId
    }

    CommentField {
        id: field
        objectName: "inlineCommentField"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBottom
        placeholderText: qsTr("Add a comment")
        accessibleName: qsTr("Add a comment")
        onSubmitted: form.send()
    }
    IconButton {
        objectName: "sendCommentButton"
        Layout.alignment: Qt.AlignBottom | Qt.AlignRight
        iconName: "send_outlined"
        iconSize: 20
        toolTip: qsTr("Send comment")
        onClicked: form.send()
    }
}
