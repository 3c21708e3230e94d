import QtQuick
import Dawnport.Engine

// A sunken surface inside a window.
Rectangle {
    radius: Theme.fieldRadius
    color: Theme.well
    border.color: Theme.cardBorder
    border.width: Theme.line
}
