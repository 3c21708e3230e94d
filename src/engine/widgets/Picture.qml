import QtQuick
import Dawnport.Engine

// A picture by its control, or by the template's own `path` or `emoji` until the control is set.
Widget {
    id: root

    property string path
    property string emoji
    readonly property ImageControl image: control as ImageControl
    readonly property size nativeSize: image?.size ?? Qt.size(-1, -1)

    implicitWidth: nativeSize.width > 0 ? nativeSize.width : Theme.iconSize
    implicitHeight: nativeSize.height > 0 ? nativeSize.height : Theme.iconSize

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        // Mipmaps only where they are needed: shown at half its size or more, a picture is sampled as well
        // without them, and it then shares the scene graph's atlas instead of a texture of its own whose
        // levels are made at every upload, which made a window of many pictures slow to open.
        mipmap: 2 * Math.min(width / implicitWidth, height / implicitHeight) < 1
        source: {
            const path = root.image?.path ?? (root.path || undefined)
            if (path !== undefined)
                return "image://picture/" + encodeURIComponent(path || "-")
            return root.emoji ? "image://emoji/" + encodeURIComponent(root.emoji) : ""
        }
    }
}
