import QtQuick
import QtQuick.Controls
import Orvanti

// Hosts reminder delivery around the shell; it adds nothing visible and lays its one child out as is.
// A clicked reminder opens its item's detail screen on top of whatever the shell shows and brings the
// window forward.
Item {
    id: host

    // The shell whose item navigator takes the screens of clicked reminders.
    property Item shell
    readonly property alias hostModel: hostModel

    function showItem(item, screenName) {
        const stack = host.shell ? host.shell.itemNavigator() : null;
        itemScreens.open(stack, screenName, item);
        const window = host.Window.window;
        if (window) {
            if (window.visibility === Window.Minimized)
                window.showNormal();
            window.requestActivate();
        }
    }

    ReminderHostModel {
        id: hostModel
        objectName: "reminderHostModel"
        onOpenRequested: (item, screenName) => host.showItem(item, screenName)
    }

    ItemScreens {
        id: itemScreens
    }
}
