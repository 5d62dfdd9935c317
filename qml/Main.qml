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
    Material.theme: AppTheme.dark ? Material.Dark : Material.Light
    Material.primary: AppTheme.primary
    Material.accent: AppTheme.primary
    Material.background: AppTheme.surface

    // Opens the window where it was closed.
    WindowPlacement {
        window: window
    }

    // The application's root navigation stack: its first page is the shell; the narrow layout
    // pushes screens on top of it.
    StackView {
        id: rootNavigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: ReminderHost {
            shell: appShell

            AppShell {
                id: appShell
                anchors.fill: parent
                rootNavigator: rootNavigator
            }
        }
    }

    WriteFailureToast {}
}
