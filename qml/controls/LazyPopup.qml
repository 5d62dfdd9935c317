import QtQuick
import QtQuick.Templates as T

// A menu or dialog made from `component` the first time it is opened, as a child of `host`, and
// kept from then on. Every card carries its menu and its dialogs; made up front, they were most of
// the objects of a screen full of cards, though hardly any card ever opens one.
QtObject {
    id: lazy

    property Component component: null
    property Item host: null
    // The popup once made; null until then.
    readonly property T.Popup popup: made
    readonly property bool opened: made !== null && made.opened

    property T.Popup made: null

    // The popup, made now if it was not yet.
    function get() {
        if (!made && component)
            made = component.createObject(host);
        return made;
    }
    function open() {
        const popup = get();
        if (popup)
            popup.open();
    }
    function close() {
        if (made)
            made.close();
    }
}
