import QtQuick
import Dawnport.Engine

// Covers its parent with an item measured in window pixels, for 3D, which renders at its item's size.
Item {
    width: parent.width * Theme.zoom
    height: parent.height * Theme.zoom
    scale: 1 / Theme.zoom
    transformOrigin: Item.TopLeft
}
