import QtQuick
import Dawnport.Engine

// Shows how far a list is scrolled, while it moves.
Rounded {
    required property Flickable view

    visible: view.movingVertically && view.visibleArea.heightRatio < 1
    x: view.width - width
    y: view.visibleArea.yPosition * view.height
    width: Theme.buttonLip
    height: Math.max(Theme.margin, view.visibleArea.heightRatio * view.height)
    radius: width / 2
    color: Theme.gloss
}
