import QtQuick
import Dawnport.Engine

// Scrolls content that may be taller than its room. Give it the `contentHeight`.
Flickable {
    id: root

    contentWidth: width
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    interactive: contentHeight > height

    ScrollMark { parent: root; view: root }
}
