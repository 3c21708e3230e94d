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
        clip: true

        Repeater {
            model: root.draws3D ? 1 : 0

            // Wider than the window by the viewport's margin, and moved by whole pixels, so that a picture
            // moved is the one drawn there.
            Scene3D {
                id: scene

                readonly property point margin: Qt.point(Math.round((scene.viewport?.margin.x ?? 0) * Theme.zoom),
                                                         Math.round((scene.viewport?.margin.y ?? 0) * Theme.zoom))

                x: Math.round((scene.viewport?.shift.x ?? 0) * Theme.zoom) - margin.x
                y: Math.round((scene.viewport?.shift.y ?? 0) * Theme.zoom) - margin.y
                width: pixels.width + 2 * margin.x
                height: pixels.height + 2 * margin.y
                viewport: root.control as ViewportControl
                background: root.background
            }
        }
    }
}
