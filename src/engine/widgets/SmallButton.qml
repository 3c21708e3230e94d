import Dawnport.Engine

// A low button for a card's lesser actions. A finger still gets the full Theme.tapSize.
Button {
    implicitHeight: 72
    size: Theme.fontBody
    tone: Theme.secondary
}
