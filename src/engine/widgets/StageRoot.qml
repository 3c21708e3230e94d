pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// Fits the canvas to the window. A tall window gets a taller canvas; a wide one gets margins.
Item {
    id: root

    required property Control scenes
    required property string characters
    property int glyphs: 0
    readonly property Item canvas: sceneLayer
    readonly property real zoom: Math.max(0.01, Math.min(width / Theme.canvasWidth, height / Theme.canvasHeight))
    // That of the screen that the window is on.
    readonly property real devicePixelRatio: Screen.devicePixelRatio

    Binding { target: Theme; property: "zoom"; value: root.zoom }
    Binding { target: Theme; property: "devicePixelRatio"; value: root.devicePixelRatio }
    Binding {
        target: Theme
        property: "glyphSize"
        value: Math.min(54, Math.max(32, Math.ceil(Theme.fontTitle * root.zoom * root.devicePixelRatio / 8) * 8))
    }

    Clipped {
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.well }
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

        // The game's own characters in both weights, out of sight but for a pixel. The stage shows them for
        // one frame when it makes their glyphs ahead (1), and hides them after it (2); the hidden texts keep
        // the glyphs.
        Item {
            width: 1
            height: 1
            clip: true
            visible: root.glyphs === 1

            Repeater {
                model: root.glyphs > 0 ? 2 : 0

                Text {
                    required property int index

                    text: root.characters
                    font.pixelSize: Theme.fontBody
                    font.bold: index === 1
                    renderTypeQuality: Theme.glyphSize
                }
            }
        }
        // The same frame draws the specks of DrawnAhead, a pixel's worth, which are let go after it. Drawn where
        // they cover pixels, for the driver makes its code as it fills them.
        Loader {
            active: root.glyphs === 1
            source: "DrawnAhead.qml"
        }
    }
}
