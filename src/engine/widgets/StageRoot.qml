pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// Fits the canvas to the window. A tall window gets a taller canvas; a wide one gets margins.
Rectangle {
    id: root

    required property Control scenes
    required property string characters
    property bool charactersMade: false
    readonly property Item canvas: sceneLayer
    readonly property real zoom: Math.max(0.01, Math.min(width / Theme.canvasWidth, height / Theme.canvasHeight))

    color: Theme.well

    Binding { target: Theme; property: "zoom"; value: root.zoom }

    Layer {
        id: sceneLayer
        control: root.scenes
        x: Math.round((root.width - width * scale) / 2)
        width: Theme.canvasWidth
        height: root.height / scale
        scale: root.zoom
        transformOrigin: Item.TopLeft
        clip: x > 0
    }

    // The game's own characters in both weights, drawn out of sight in the first frame and hidden after it.
    // Their glyphs are made then, into a texture of about the size it comes to, and the hidden texts keep them.
    // Otherwise each window that shows new characters grows the texture, which Qt does by making it anew and
    // copying the old one into it: a third of a window's first opening.
    Item {
        width: 1
        height: 1
        clip: true
        visible: !root.charactersMade

        Repeater {
            model: [false, true]

            Text {
                required property bool modelData

                text: root.characters
                font.pixelSize: Theme.fontBody
                font.bold: modelData
            }
        }
    }
}
