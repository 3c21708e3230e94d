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
        mipmap: true
        source: {
            const path = root.image?.path ?? (root.path || undefined)
            if (path !== undefined)
                return "image://picture/" + encodeURIComponent(path || "-")
            return root.emoji ? "image://emoji/" + encodeURIComponent(root.emoji) : ""
        }
    }
}
