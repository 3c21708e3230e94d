import QtQuick
import Dawnport.Engine

// Draws what it holds into one picture, at the pixels it is shown at, and shows that picture in every frame;
// the picture is drawn anew only in a frame in which something in it changes. For the bars over the city:
// drawn item by item, their many small pieces cost every frame of the moving city as much as the city's
// models. The software renderer draws only what changed anyway, and there the holder is drawn as it is.
// `spill` is the room kept around the holder's bounds for what reaches past them, such as shadows.
Item {
    id: root

    property real spill: 0
    default property alias content: holder.data

    Item {
        id: picture
        x: -root.spill
        y: -root.spill
        width: root.width + 2 * root.spill
        height: root.height + 2 * root.spill
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.smooth: true
        layer.textureSize: {
            const pixels = Theme.zoom * Screen.devicePixelRatio
            return Qt.size(Math.ceil(width * pixels), Math.ceil(height * pixels))
        }

        Item { id: holder; x: root.spill; y: root.spill; width: root.width; height: root.height }
    }
}
