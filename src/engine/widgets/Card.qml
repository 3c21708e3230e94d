import QtQuick
import Dawnport.Engine

// A raised surface inside a window.
Rounded {
    property Tone tone: Theme.card

    radius: Theme.cardRadius
    color: tone.top
    bottomColor: tone.bottom
    borderColor: tone.edge
    borderWidth: Theme.line
}
