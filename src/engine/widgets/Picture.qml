import QtQuick
import Dawnport.Engine

// A picture by its control, or by the template's own `path` or `emoji` until the control is set.
Widget {
    id: root

    property string path
    property string emoji
    readonly property ImageControl image: control as ImageControl
    readonly property size nativeSize: image?.size ?? Qt.size(-1, -1)
    // Every size that the layouts pass the picture through while the window's items are made would be asked
    // for, and one asked for larger than it was kept is painted anew: it is asked for once they are made, and
    // never while it has no area, where a side of no length would ask for it whole.
    property bool made: false

    implicitWidth: nativeSize.width > 0 ? nativeSize.width : Theme.iconSize
    implicitHeight: nativeSize.height > 0 ? nativeSize.height : Theme.iconSize

    // Named as the window's bindings are set, before any of its pictures is asked for, so that they are
    // painted side by side while its items are finished.
    readonly property string address: {
        const path = root.image?.path ?? (root.path || undefined)
        if (path !== undefined)
            return Pictures.picture(path)
        return root.emoji ? Pictures.emoji(root.emoji) : ""
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        // Asked for at the size it is shown at, in pixels, a picture shown smaller than it is painted is
        // scaled down once, well, by the picture provider: it needs no mipmaps, shares the scene graph's atlas
        // with the others and takes no more room than it shows. One whose scale changes as it is shown (the
        // map's, with the camera) is taken whole instead of anew at every step of the camera.
        sourceSize: root.scale === 1
                    ? Qt.size(Math.ceil(width * Theme.zoom * Theme.devicePixelRatio),
                              Math.ceil(height * Theme.zoom * Theme.devicePixelRatio))
                    : undefined
        source: root.made && root.width > 0 && root.height > 0 ? root.address : ""
    }

    Component.onCompleted: made = true
}
