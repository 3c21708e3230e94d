import QtQuick
import Dawnport.Engine

// A sunken surface inside a window.
Rounded {
    radius: Theme.fieldRadius
    color: Theme.well
    borderColor: Theme.cardBorder
    borderWidth: Theme.line
}
