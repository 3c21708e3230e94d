import QtQuick
import Dawnport.Engine

// A picture on the cream tile of cards and headers.
Rounded {
    id: root

    property alias control: picture.control
    property alias path: picture.path
    property alias emoji: picture.emoji
    // The share of the tile that the picture takes.
    property real fill: 0.74

    visible: picture.control?.active ?? true
    implicitWidth: Theme.tileSize
    implicitHeight: Theme.tileSize
    radius: Theme.fieldRadius
    color: Theme.tile.top
    bottomColor: Theme.tile.bottom

    Picture {
        id: picture
        anchors.centerIn: parent
        width: root.width * root.fill
        height: root.height * root.fill
    }
}
