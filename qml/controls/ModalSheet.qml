import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanti

// A modal bottom sheet over the whole window, as tall as its screen (within the window). `show`
// creates the screen from a component; the screen's `done` signal closes the sheet. The sheet takes
// the focus (its screen's first field, the one with `focus: true`), Escape closes it, and the focus
// goes back to where it was. It is named after its screen's title.
Popup {
    id: sheet

    property Item screen: null

    function show(component, properties) {
        if (screen)
            screen.destroy();
        screen = component.createObject(holder, properties);
        screen.width = Qt.binding(() => holder.width);
        screen.height = Qt.binding(() => holder.height);
        screen.done.connect(sheet.close);
        screen.focus = true;
        open();
        return screen;
    }

    parent: Overlay.overlay
    modal: true
    Overlay.modal: Rectangle {
        color: AppTheme.modalScrim
    }
    dim: true
    padding: 0
    topPadding: 8
    width: parent ? Math.min(parent.width, 640) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: parent ? Math.min(parent.height - 48, (screen ? screen.implicitHeight : 0) + topPadding) : 0
    y: parent ? parent.height - height : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    onOpened: {
        if (screen)
            screen.forceActiveFocus(Qt.PopupFocusReason);
    }
    onClosed: {
        if (screen) {
            screen.destroy();
            screen = null;
        }
    }

    background: Rectangle {
        color: AppTheme.surface
        radius: 16
        // Square off the bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: FocusScope {
        id: holder
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.screen ? sheet.screen.title : ""
    }

    FocusReturn {
        popup: sheet
    }
}
