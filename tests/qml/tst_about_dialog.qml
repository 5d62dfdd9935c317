import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: dialogComponent
        AboutAppDialog {}
    }

    TestCase {
        name: "AboutAppDialog"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testServices.clearOpenedUrls();
            testServices.setVersion("Orvanti", "1.2.3");
        }

        function openDialog() {
            const dialog = createTemporaryObject(dialogComponent, root);
            verify(dialog);
            dialog.open();
            tryCompare(dialog, "opened", true);
            return dialog;
        }

        function named(dialog, name) {
            const found = findChild(dialog.contentItem, name) || findChild(dialog.footer, name);
            verify(found, name);
            return found;
        }

        function test_showsTheNameVersionAndDescription() {
            const dialog = openDialog();
            compare(dialog.title, "About");
            compare(named(dialog, "aboutName").text, "Orvanti");
            compare(named(dialog, "aboutVersion").text, "Version 1.2.3");
            compare(named(dialog, "aboutDescription").text,
                    "Organize your tasks and goals into spaces for the different parts of your life.");
            compare(named(dialog, "aboutDescription").width, 320);
            compare(named(dialog, "aboutCloseButton").text, "Close");
        }

        function test_fallsBackToTheAppNameAndABlankVersionLine() {
            testServices.setVersionUnavailable();
            const dialog = openDialog();
            compare(named(dialog, "aboutName").text, "Orvanti");
            const version = named(dialog, "aboutVersion");
            compare(version.text, " ");
            verify(version.height > 0, "the blank line keeps its height");
        }

        function test_theLinkAndTheCoffeeButtonOpenTheWebsite() {
            const dialog = openDialog();
            const link = named(dialog, "aboutWebsiteLink");
            verify(link.text.startsWith("https://"));
            mouseClick(link);
            mouseClick(named(dialog, "coffeeButton"));
            compare(testServices.openedUrls(), [link.text, link.text]);
            verify(dialog.opened, "opening a link leaves the dialog open");
        }

        function test_closesWithItsButtonAndOnAPressOutside() {
            const dialog = openDialog();
            mouseClick(named(dialog, "aboutCloseButton"));
            tryCompare(dialog, "visible", false);
            dialog.open();
            tryCompare(dialog, "opened", true);
            mouseClick(root, 5, 5);
            tryCompare(dialog, "visible", false);
        }
    }
}
