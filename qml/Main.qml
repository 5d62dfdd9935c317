import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

ApplicationWindow {
    id: window
    width: 1000
    height: 700
    minimumWidth: 320
    minimumHeight: 400
    visible: true
    title: "Orvanti"
    Material.theme: Material.Light
    Material.primary: Material.Indigo
    Material.accent: Material.Indigo
    Material.background: AppTheme.surface

    // The application's root navigation stack: its first page is the shell; the narrow layout
    // pushes screens on top of it.
    StackView {
        id: rootNavigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: ReminderHost {
            AppShell {
                anchors.fill: parent
                rootNavigator: rootNavigator
            }
        }
    }

    WriteFailureToast {}
}
