import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// The ancestors of a subtask, root first, separated by chevrons; each title opens that task.
Flow {
    id: crumbs

    property string taskId

    signal openTask(var item)

    spacing: 2
    visible: breadcrumb.ancestors.count > 0
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Parent tasks")

    TaskBreadcrumbModel {
        id: breadcrumb
        taskId: crumbs.taskId
    }

    Repeater {
        objectName: "breadcrumbEntries"
        model: breadcrumb.ancestors
        Row {
            required property var ancestor
            required property int index
            spacing: 2
            MaterialIcon {
                visible: index > 0
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                size: 14
                color: AppTheme.onSurfaceVariant
            }
            AbstractButton {
                id: crumb
                objectName: "breadcrumbEntry"
                focusPolicy: Qt.StrongFocus
                padding: 2
                text: ancestor.title
                Accessible.role: Accessible.Link
                Accessible.name: qsTr("Open %1").arg(ancestor.title)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: crumbs.openTask(ancestor.item)
                contentItem: Label {
                    text: crumb.text
                    font.pixelSize: 12
                    font.underline: crumb.hovered
                    color: AppTheme.onSurfaceVariant
                    elide: Text.ElideRight
                }
                background: FocusRing {
                    control: crumb
                    inset: -1
                    radius: 4
                }
            }
        }
    }
}
