import QtQuick
import Dawnport.Engine

// A raised surface inside a window.
Rectangle {
    property Tone tone: Theme.card

    radius: Theme.cardRadius
    gradient: tone.gradient
    border.color: tone.edge
    border.width: Theme.line
}
