import QtQuick
import Orvanti

// A Material icon drawn from the embedded icon font: `MaterialIcon { name: "home_outlined"; size: 18 }`.
// An unknown name draws nothing.
Item {
    id: icon

    property string name
    property real size: 24
    property alias color: glyph.color

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        id: glyph
        objectName: "glyph"
        anchors.fill: parent
        text: IconFont.glyph(icon.name)
        font.family: IconFont.family
        font.pixelSize: icon.size
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
