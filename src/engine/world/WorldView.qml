pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// Shows a Viewport and takes its input. Qt's software renderer draws no 3D, only the background.
ViewportWidget {
    id: root

    property color background
    readonly property bool draws3D: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle { anchors.fill: parent; visible: !root.draws3D; color: root.background }
    Unscaled {
        id: pixels

        Repeater {
            model: root.draws3D ? 1 : 0

            Scene3D {
                width: pixels.width
                height: pixels.height
                viewport: root.control as ViewportControl
                background: root.background
            }
        }
    }
}
