import QtQuick
import Dawnport.Engine

// Fits the canvas to the window. A tall window gets a taller canvas; a wide one gets margins.
Rectangle {
    id: root

    required property Control scenes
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
}
