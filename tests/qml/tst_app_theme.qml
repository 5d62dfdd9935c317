import QtQuick
import QtQuick.Controls
import QtTest
import Orvanti

// The theme follows the desktop's light or dark preference while the screens are open.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: dialogComponent
        AboutAppDialog {}
    }
    Component {
        id: rowComponent
        SpaceRow {
            width: 240
            spaceName: "Garden"
            iconKind: "material"
            iconText: "park"
            spaceColor: "#3f51b5"
        }
    }
    Component {
        id: messageComponent
        FormMessage {}
    }

    TestCase {
        name: "AppTheme"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            testServices.setDarkScheme(false);
        }
        function cleanup() {
            testServices.setDarkScheme(false);
        }

        function test_openScreensSwitchToTheDarkPaletteAndBack() {
            const dialog = createTemporaryObject(dialogComponent, root);
            dialog.open();
            tryCompare(dialog, "opened", true);
            const name = findChild(dialog.contentItem, "aboutName");
            const version = findChild(dialog.contentItem, "aboutVersion");
            const message = createTemporaryObject(messageComponent, root);
            message.show("Could not save");
            tryCompare(message, "opened", true);
            // Colours read from properties are references that follow the property: keep strings.
            const lightText = name.color.toString();
            const lightSurface = AppTheme.surface.toString();
            verify(!AppTheme.dark);

            testServices.setDarkScheme(true);
            verify(AppTheme.dark);
            verify(!Qt.colorEqual(AppTheme.surface, lightSurface), "the surface changed");
            verify(!Qt.colorEqual(name.color, lightText), "the name's colour changed");
            verify(Qt.colorEqual(name.color, AppTheme.onSurface));
            verify(Qt.colorEqual(version.color, AppTheme.onSurfaceVariant));
            verify(Qt.colorEqual(message.background.color, AppTheme.inverseSurface));
            // Light text on the dark surface.
            verify(name.color.hslLightness > 0.8, "name " + name.color);
            verify(AppTheme.surface.hslLightness < 0.15, "surface " + AppTheme.surface);

            testServices.setDarkScheme(false);
            verify(Qt.colorEqual(name.color, lightText));
            verify(Qt.colorEqual(AppTheme.surface, lightSurface));
        }

        function test_aSpaceColourIsLightenedOnTheDarkSurfaceOnly() {
            const row = createTemporaryObject(rowComponent, root);
            const icon = findChild(row, "spaceRowMaterial");
            verify(Qt.colorEqual(icon.color, "#3f51b5"), "the space's own colour on the light surface");

            testServices.setDarkScheme(true);
            verify(icon.color.hslLightness > Qt.color("#3f51b5").hslLightness + 0.1, "lightened: " + icon.color);
            fuzzyCompare(icon.color.hslHue * 360, Qt.color("#3f51b5").hslHue * 360, 2);
        }
    }
}
