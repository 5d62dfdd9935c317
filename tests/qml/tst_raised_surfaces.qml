import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Orvanti

// Dialogs, menus, popups and switch handles are drawn, with their shadows, by the software renderer
// these tests run on (the style's own backgrounds of these controls vanish there).
Rectangle {
    id: root
    width: 800
    height: 600
    color: "#7f9f7f"

    Component {
        id: aboutComponent
        AboutAppDialog {}
    }
    Component {
        id: confirmComponent
        ConfirmDeleteDialog {
            title: "Delete space?"
            text: "This cannot be undone."
        }
    }
    Component {
        id: rowComponent
        SpaceRow {
            x: 100
            y: 100
            width: 280
            spaceName: "Garden"
            iconKind: "letter"
            iconText: "G"
        }
    }
    Component {
        id: filterComponent
        HomeFilter {
            width: 400
            homeModel: QtObject {
                property var filterEntries: [{
                        "key": "all",
                        "text": "All of Me",
                        "header": false
                    }, {
                        "key": "space:1",
                        "text": "Garden",
                        "header": false
                    }]
                property int shownIndex: 0
                function choose(key) {
                }
            }
        }
    }
    Component {
        id: flagComponent
        FlaggedIcon {
            x: 200
            y: 200
        }
    }
    // The window's content as the app has it.
    Component {
        id: windowComponent
        StackView {
            id: rootNavigator
            anchors.fill: parent
            initialItem: AppShell {
                rootNavigator: rootNavigator
            }
        }
    }
    Component {
        id: switchComponent
        SwitchRow {
            x: 100
            y: 300
            width: 300
            text: "Tasks"
        }
    }

    TestCase {
        name: "RaisedSurfaces"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function opened(popup) {
            verify(popup);
            tryCompare(popup, "opened", true, 5000, popup.objectName + " opens");
            return popup;
        }

        // Opens the surface and gives the item its fill is drawn on.
        function openSurface(tag) {
            switch (tag) {
            case "about dialog":
                {
                    const dialog = createTemporaryObject(aboutComponent, root);
                    dialog.open();
                    return opened(dialog).background;
                }
            case "confirm dialog":
                {
                    const dialog = createTemporaryObject(confirmComponent, root);
                    dialog.open();
                    return opened(dialog).background;
                }
            case "space menu":
                {
                    const row = createTemporaryObject(rowComponent, root);
                    mouseClick(findChild(row, "spaceMenuButton"));
                    return opened(row.menu).background;
                }
            case "filter list":
                {
                    const filter = createTemporaryObject(filterComponent, root);
                    const combo = findChild(filter, "homeFilterCombo");
                    combo.popup.open();
                    return opened(combo.popup).background;
                }
            case "flag picker":
                {
                    const flag = createTemporaryObject(flagComponent, root);
                    flag.openPicker(0, flag.height);
                    return opened(flag.picker).background;
                }
            }
            fail("unknown surface " + tag);
        }

        function pixelAt(image, item, x, y) {
            const p = item.mapToItem(root, x, y);
            return image.pixel(Math.round(p.x), Math.round(p.y));
        }

        // Equal but for rounding: a grab taken right as a popup's fade-in ends can be one step off.
        function near(a, b) {
            const step = 2 / 255;
            return Math.abs(a.r - b.r) <= step && Math.abs(a.g - b.g) <= step && Math.abs(a.b - b.b) <= step;
        }

        function brightness(c) {
            return c.r + c.g + c.b;
        }

        function test_surfaceFillAndShadow_data() {
            return [{
                    "tag": "about dialog"
                }, {
                    "tag": "confirm dialog"
                }, {
                    "tag": "space menu"
                }, {
                    "tag": "filter list"
                }, {
                    "tag": "flag picker"
                }];
        }

        function test_surfaceFillAndShadow(data) {
            const surface = openSurface(data.tag);
            verify(surface.width > 20 && surface.height > 20, "the surface has its size");
            const image = grabImage(root);
            // A blank spot inside the bottom left corner, where only the fill is drawn (the
            // first entry of a list is highlighted).
            const fill = pixelAt(image, surface, 4, surface.height - 4);
            verify(near(fill, surface.color), "fill " + fill + " expected " + surface.color);
            // Below the bottom edge the shadow darkens the window behind the surface (dimmed or
            // not) compared with a spot far to the right at the same height.
            const belowAt = surface.mapToItem(root, surface.width / 2, surface.height + 2);
            const below = image.pixel(Math.round(belowAt.x), Math.round(belowAt.y));
            const away = image.pixel(root.width - 2, Math.round(belowAt.y));
            verify(brightness(below) < brightness(away) - 0.02, "shadow " + below + " over " + away);
        }

        // Items the software renderer draws wrongly: anything rendered through a layer (the style's
        // shadows) and the style's ripple (drawn at the window's corner).
        function badlyDrawnIn(item, found) {
            if (item.layer && item.layer.enabled)
                found.push("layer on " + item + " in " + item.parent);
            if (String(item).startsWith("QQuickMaterialRipple"))
                found.push("ripple in " + item.parent + " of " + item.parent.parent);
            for (let i = 0; i < item.children.length; ++i)
                badlyDrawnIn(item.children[i], found);
            return found;
        }

        function test_theWindowAndItsOverlaysDrawNothingTheSoftwareRendererCannot() {
            testData.reset();
            const space = testData.createSpace("Garden", "GARD");
            testData.createTask(space, "Plant tulips");
            testData.createContext("Outside", [space]);
            const stack = createTemporaryObject(windowComponent, root);
            const top = root.Window.window.contentItem;
            const sidebar = findChild(stack, "sidebar");
            tryVerify(() => findChild(sidebar, "spaceRow_" + space) !== null);
            tryVerify(() => findChild(stack, "cardFlag") !== null);
            compare(badlyDrawnIn(top, []), [], "home screen");

            const row = findChild(sidebar, "spaceRow_" + space);
            mouseClick(findChild(row, "spaceMenuButton"));
            opened(row.menu);
            compare(badlyDrawnIn(top, []), [], "space menu");
            row.menu.close();
            tryCompare(row.menu, "visible", false);

            const combo = findChild(stack, "homeFilterCombo");
            combo.popup.open();
            opened(combo.popup);
            compare(badlyDrawnIn(top, []), [], "filter list");
            combo.popup.close();
            tryCompare(combo.popup, "visible", false);

            const flag = findChild(stack, "cardFlag");
            flag.openPicker(0, 0);
            opened(flag.picker);
            compare(badlyDrawnIn(top, []), [], "flag picker");
            flag.picker.close();
            tryCompare(flag.picker, "visible", false);

            mouseClick(findChild(sidebar, "aboutButton"));
            const about = findChild(sidebar, "aboutDialog");
            opened(about);
            compare(badlyDrawnIn(top, []), [], "about dialog");
            about.close();
            tryCompare(about, "visible", false);

            mouseClick(findChild(sidebar, "addSpaceButton"));
            const sheet = findChild(sidebar, "modalSheet");
            opened(sheet);
            compare(badlyDrawnIn(top, []), [], "space form");
            sheet.close();
            tryCompare(sheet, "visible", false);

            sidebar.openContexts();
            tryVerify(() => findChild(stack, "contextRow0") !== null);
            // A stack ignores clicks while a page slides in.
            tryCompare(findChild(stack, "contentNavigator"), "busy", false);
            mouseClick(findChild(findChild(stack, "contextRow0"), "deleteButton"));
            const confirm = findChild(stack, "deleteContextDialog");
            opened(confirm);
            compare(badlyDrawnIn(top, []), [], "contexts and their delete confirmation");
            confirm.close();
            tryCompare(confirm, "visible", false);
            mouseClick(findChild(findChild(stack, "contextRow0"), "editButton"));
            tryVerify(() => findChild(stack, "spaceCheck0") !== null);
            compare(badlyDrawnIn(top, []), [], "context form");
            testData.reset();
        }

        function test_switchHandleIsDrawnWithItsShadow() {
            const row = createTemporaryObject(switchComponent, root);
            const handle = row.indicator.handle;
            for (const checked of [false, true]) {
                row.checked = checked;
                tryCompare(handle, "x", checked ? row.indicator.width - handle.width : 0);
                const image = grabImage(root);
                const centre = pixelAt(image, handle, handle.width / 2, handle.height / 2);
                verify(near(centre, handle.color), "handle " + centre + " expected " + handle.color);
                const below = pixelAt(image, handle, handle.width / 2, handle.height + 0.5);
                const beside = pixelAt(image, row.indicator, row.indicator.width / 2, row.indicator.height - 1);
                verify(brightness(below) < brightness(beside), "shadow " + below + " beside " + beside);
            }
        }
    }
}
