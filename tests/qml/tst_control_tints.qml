import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Orvanti

// Hovered and pressed controls are tinted inside their own bounds on the software renderer these
// tests run on (the style's ripple drew its circles at the window's top left corner there).
Rectangle {
    id: root
    width: 600
    height: 400
    color: "#7f9f7f"

    Component {
        id: buttonComponent
        TextButton {
            x: 200
            y: 200
            text: "Save"
        }
    }
    Component {
        id: switchComponent
        SwitchRow {
            x: 200
            y: 200
            width: 300
            text: "Tasks"
        }
    }
    Component {
        id: sectionComponent
        SidebarSection {
            x: 200
            y: 200
            width: 280
            title: "Spaces"
        }
    }
    Component {
        id: filterComponent
        HomeFilter {
            x: 200
            y: 200
            width: 300
        }
    }

    TestCase {
        name: "ControlTints"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        // The control that takes the mouse, from a fresh instance of the case's component.
        function controlFor(tag) {
            switch (tag) {
            case "text button":
                return createTemporaryObject(buttonComponent, root);
            case "switch row":
                return createTemporaryObject(switchComponent, root);
            case "section header":
                return findChild(createTemporaryObject(sectionComponent, root), "Header");
            case "filter":
                return findChild(createTemporaryObject(filterComponent, root), "homeFilterCombo");
            }
            fail("unknown control " + tag);
        }

        function test_tintStaysInsideTheControl_data() {
            const rows = [];
            for (const tag of ["text button", "switch row", "section header", "filter"]) {
                rows.push({
                              "tag": tag + " hovered",
                              "control": tag,
                              "press": false
                          });
                rows.push({
                              "tag": tag + " pressed",
                              "control": tag,
                              "press": true
                          });
            }
            return rows;
        }

        function test_tintStaysInsideTheControl(data) {
            const control = controlFor(data.control);
            verify(control, data.control);
            // The offscreen platform reports no hover by default; a desktop has it.
            control.hoverEnabled = true;
            // A blank spot inside the background, left of any text.
            const at = control.background.mapToItem(root, 3, control.background.height / 2);
            const spot = Qt.point(Math.round(at.x), Math.round(at.y));
            const before = grabImage(root);
            const corner = before.pixel(2, 2);
            const untouched = before.pixel(spot.x, spot.y);

            mouseMove(control, control.width / 2, control.height / 2);
            if (data.press)
                mousePress(control, control.width / 2, control.height / 2);
            // Long enough for the style's ripple to have shown its circles.
            wait(250);
            const after = grabImage(root);
            if (data.press)
                mouseRelease(control, control.width / 2, control.height / 2);
            mouseMove(root, 1, root.height - 1);

            verify(!Qt.colorEqual(after.pixel(spot.x, spot.y), untouched), "the control is tinted at " + spot);
            verify(Qt.colorEqual(after.pixel(2, 2), corner),
                   "the window's corner is untouched, now " + after.pixel(2, 2));
        }
    }
}
