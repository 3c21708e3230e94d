import QtQuick
import Dawnport.Engine

TapArea {
    id: root

    required property Control row

    control: row

    Tile {
        control: root.ui.image
        anchors.fill: parent
        scale: root.pressed ? 0.92 : 1
        borderColor: Theme.blue.top
        borderWidth: root.selected ? 2 * Theme.boldLine : 0
    }
}
