import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 1000
    height: 700
    visible: true
    title: "Orvanti"
    Material.primary: Material.Indigo
    Material.accent: Material.Indigo
}
