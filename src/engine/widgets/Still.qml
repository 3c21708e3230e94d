import QtQuick
import Dawnport.Engine

// Draws what it holds into one picture, at the pixels it is shown at, and shows that picture in every frame;
// the picture is drawn anew only in a frame in which something in it changes. For the bars and the markers
// over the city: drawn item by item straight into the window, their many small pieces cost more than drawing
// them into a picture, even in a frame that changes them, and cost again in every frame of a window over the
// city. Qt draws the window once more after a frame that drew the picture anew. The software renderer draws
// only what changed anyway, and there the holder is drawn as it is.
// `spill` is the room kept around the holder's bounds for what reaches past them, such as shadows.
// `apart` may be cleared while the holder is drawn into a larger picture anyway, which then holds its pixels.
Item {
    id: root

    property real spill: 0
    property bool apart: true
    default property alias content: holder.data

    Item {
        id: picture
        x: -root.spill
        y: -root.spill
        width: root.width + 2 * root.spill
        height: root.height + 2 * root.spill
        layer.enabled: root.apart && GraphicsInfo.api !== GraphicsInfo.Software
        layer.smooth: true
        layer.textureSize: {
            const pixels = Theme.zoom * Theme.devicePixelRatio
            return Qt.size(Math.ceil(width * pixels), Math.ceil(height * pixels))
        }

        Clipped {
            anchors.fill: parent

            Item { id: holder; x: root.spill; y: root.spill; width: root.width; height: root.height }
        }
    }
}
