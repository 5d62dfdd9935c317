import QtQuick
import QtQuick.Templates as T

// A menu or dialog made the first time it is opened, as a child of `host`, and kept from then on:
// from `component`, or from the file at `source` with `properties` (its file is then not even loaded
// before). Every card carries its menu and its dialogs; made up front, they were most of the objects
// of a screen full of cards, though hardly any card ever opens one. `created` tells when it is made,
// to connect to its signals.
QtObject {
    id: lazy

    property Component component: null
    property url source
    property var properties: ({})
    property Item host: null
    // The popup once made; null until then.
    readonly property T.Popup popup: made
    readonly property bool opened: made !== null && made.opened

    property T.Popup made: null

    signal created(var popup)

    // The popup, made now if it was not yet.
    function get() {
        if (!made) {
            const from = component ? component : Qt.createComponent(source);
            made = from.createObject(host, properties);
            if (made)
                created(made);
        }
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
