import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 700
    height: 1400

    Component {
        id: formComponent
        SpaceFormScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "SpaceForm"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testData.reset();
        }

        function createForm(properties) {
            const form = createTemporaryObject(formComponent, root, properties || {});
            verify(form);
            waitForRendering(form);
            return form;
        }

        function named(parent, name) {
            const found = findChild(parent, name);
            verify(found, name);
            return found;
        }

        // Types `text` at the end of the field, key by key, as a user would.
        function typeInto(field, text) {
            mouseClick(field);
            field.cursorPosition = field.length;
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i]);
        }

        function clearField(field) {
            mouseClick(field);
            field.selectAll();
            keyClick(Qt.Key_Backspace);
        }

        function test_codeFollowsName_data() {
            return [{
                    "tag": "one word",
                    "name": "Home",
                    "code": "HOME"
                }, {
                    "tag": "three words",
                    "name": "My Side Projects",
                    "code": "MSP"
                }, {
                    "tag": "two words",
                    "name": "Garden Shed",
                    "code": "GARS"
                }, {
                    "tag": "two letters",
                    "name": "Me",
                    "code": "MEX"
                }];
        }

        function test_codeFollowsName(data) {
            const form = createForm();
            compare(named(form, "formTitle").text, "New Space");
            typeInto(named(form, "nameField"), data.name);
            compare(named(form, "codeField").text, data.code);
        }

        function test_editingTheCodeStopsFollowingAndUpperCases() {
            const form = createForm();
            const name = named(form, "nameField");
            const code = named(form, "codeField");
            typeInto(name, "Home");
            typeInto(code, "x7");
            compare(code.text, "HOMEX7");
            compare(code.cursorPosition, code.length);
            typeInto(name, " Office");
            compare(code.text, "HOMEX7", "the code no longer follows the name");
            clearField(code);
            typeInto(code, "abc");
            compare(code.text, "ABC");
        }

        function test_codeValidation_data() {
            return [{
                    "tag": "two letters",
                    "code": "ab",
                    "message": "Code must be 3-5 letters"
                }, {
                    "tag": "six letters",
                    "code": "abcdef",
                    "message": "Code must be 3-5 letters"
                }, {
                    "tag": "hyphen",
                    "code": "ab-c",
                    "message": "Letters and digits only"
                }];
        }

        function test_codeValidation(data) {
            const form = createForm();
            typeInto(named(form, "nameField"), "Home");
            const code = named(form, "codeField");
            clearField(code);
            typeInto(code, data.code);
            mouseClick(named(form, "saveButton"));
            compare(named(form, "codeHelper").text, data.message);
            compare(testData.storedSpaces().length, 0);
            // Editing the code takes the message away until the next Save.
            mouseClick(code);
            code.cursorPosition = code.length;
            keyClick(Qt.Key_Backspace);
            compare(named(form, "codeHelper").text, form.model.codeHelperText);
            verify(named(form, "codeHelper").text !== data.message);
        }

        function test_blankNameIsRequired() {
            const form = createForm();
            typeInto(named(form, "nameField"), "   ");
            mouseClick(named(form, "saveButton"));
            compare(named(form, "nameError").text, "Name is required");
            compare(named(form, "nameField").Accessible.description, "Name is required");
            // Typing takes the message away; Save checks again.
            typeInto(named(form, "nameField"), "x");
            compare(named(form, "nameError").text, "");
            verify(!named(form, "nameError").visible);
            mouseClick(named(form, "nameField"));
            keyClick(Qt.Key_End);
            keyClick(Qt.Key_Backspace);
            mouseClick(named(form, "saveButton"));
            compare(named(form, "nameError").text, "Name is required");
        }

        function test_takenCodeCreatesNothing() {
            testData.createSpace("Home", "HOME");
            const form = createForm();
            const done = createTemporaryObject(signalSpyComponent, form, {
                "target": form,
                "signalName": "done"
            });
            typeInto(named(form, "nameField"), "Home");
            mouseClick(named(form, "saveButton"));
            const message = named(form, "formMessageText");
            tryCompare(message, "text", "Code \"HOME\" is already in use");
            verify(named(form, "formMessage").visible);
            compare(done.count, 0);
            compare(testData.storedSpaces().length, 1);
            verify(named(form, "saveButton").enabled, "saving ended");
        }

        function test_newSpaceIsSaved() {
            const form = createForm();
            const done = createTemporaryObject(signalSpyComponent, form, {
                "target": form,
                "signalName": "done"
            });
            typeInto(named(form, "nameField"), "Garden Shed");
            mouseClick(named(form, "iconChoice_park"));
            mouseClick(named(form, "saveButton"));
            tryCompare(done, "count", 1);
            const spaces = testData.storedSpaces();
            compare(spaces.length, 1);
            compare(spaces[0].name, "Garden Shed");
            compare(spaces[0].code, "GARS");
            compare(spaces[0].icon, "material:park");
        }

        function test_lockedCodeIsKeptOnSave() {
            const id = testData.createSpace("Work", "WORK");
            testData.createTask(id, "A task");
            const form = createForm({
                "spaceId": id
            });
            const code = named(form, "codeField");
            tryCompare(code, "enabled", false);
            compare(named(form, "formTitle").text, "Edit Space");
            compare(code.text, "WORK");
            compare(named(form, "codeHelper").text, "Locked — this space already has items");
            typeInto(named(form, "nameField"), " Stuff");
            const done = createTemporaryObject(signalSpyComponent, form, {
                "target": form,
                "signalName": "done"
            });
            mouseClick(named(form, "saveButton"));
            tryCompare(done, "count", 1);
            const spaces = testData.storedSpaces();
            compare(spaces[0].name, "Work Stuff");
            compare(spaces[0].code, "WORK");
        }

        function test_deleteAsksFirst() {
            const id = testData.createSpace("Work", "WORK");
            const form = createForm({
                "spaceId": id
            });
            const done = createTemporaryObject(signalSpyComponent, form, {
                "target": form,
                "signalName": "done"
            });
            const dialog = named(form, "deleteSpaceDialog");
            mouseClick(named(form, "deleteSpaceEntry"));
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Delete space?");
            compare(named(dialog, "confirmDeleteText").text, "This will delete the space and all its data. This cannot be undone.");
            mouseClick(named(dialog, "cancelDeleteButton"));
            tryCompare(dialog, "visible", false);
            compare(testData.storedSpaces().length, 1, "cancel keeps the space");

            mouseClick(named(form, "deleteSpaceEntry"));
            tryCompare(dialog, "opened", true);
            mouseClick(named(dialog, "confirmDeleteButton"));
            tryCompare(done, "count", 1);
            compare(testData.storedSpaces().length, 0);
        }

        // WCAG contrast ratio of two colours.
        function contrast(a, b) {
            function channel(c) {
                return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
            }
            function luminance(c) {
                return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
            }
            const la = luminance(a), lb = luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }

        function test_saveIsReadableOnTheTitleBar() {
            const form = createForm();
            const save = named(form, "saveButton");
            compare(save.contentItem.text, "Save");
            const ratio = contrast(save.contentItem.color, form.header.background.color);
            verify(ratio >= 4.5, "contrast " + ratio);
        }

        function test_tasksOffAndOnResetsSubtasksAndDepth() {
            const form = createForm();
            const tasks = named(form, "tasksSwitch");
            const subtasks = named(form, "subtasksSwitch");
            const slider = named(form, "depthSlider");
            mouseClick(slider, slider.width - 4, slider.height / 2);
            verify(form.model.hasMaxTaskDepth);
            compare(named(form, "depthSubtitle").text, "Up to 10 levels");
            mouseClick(subtasks);
            verify(!subtasks.checked);
            mouseClick(tasks);
            verify(!subtasks.visible);
            mouseClick(tasks);
            verify(subtasks.visible);
            verify(subtasks.checked);
            verify(!form.model.hasMaxTaskDepth);
            compare(named(form, "depthSubtitle").text, "Up to 1 level");
            compare(slider.value, 1);
        }

        // Each chip group is one Tab stop; Left and Right move inside it, Space chooses, and Tab
        // comes back to the chip last focused in the group.
        function test_chipGroupsAreOneTabStopEach() {
            const form = createForm();
            const code = named(form, "codeField");
            mouseClick(code);
            keyClick(Qt.Key_Tab);
            verify(named(form, "colorChoice0").activeFocus, "Tab goes to the first colour");
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right);
            verify(named(form, "colorChoice2").activeFocus, "Right moves along the colours");
            keyClick(Qt.Key_Space);
            compare(form.model.colorIndex, 2);
            keyClick(Qt.Key_Tab);
            verify(named(form, "iconChoice_home").activeFocus, "Tab leaves the colours for the first icon");
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Left);
            verify(named(form, "iconChoice_home").activeFocus, "Left moves back");
            keyClick(Qt.Key_Tab);
            verify(named(form, "tasksSwitch").activeFocus, "Tab leaves the icons for the features");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(named(form, "iconChoice_home").activeFocus, "Backtab comes back to the icon last focused");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(named(form, "colorChoice2").activeFocus, "Backtab comes back to the chosen colour");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(code.activeFocus, "Backtab leaves the colours for the code field");
        }

        function test_tappingTheChosenColourClearsIt() {
            const form = createForm();
            const teal = named(form, "colorChoice8");
            const icon = named(form, "iconChoice_home");
            mouseClick(teal);
            compare(form.model.colorIndex, 8);
            verify(Qt.colorEqual(icon.tint, "#009688"));
            mouseClick(teal);
            compare(form.model.colorIndex, -1);
            verify(!form.model.hasColor);
            verify(Qt.colorEqual(icon.tint, AppTheme.primary), "the icons fall back to the theme colour");
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
