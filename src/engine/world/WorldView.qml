pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// Shows a Viewport and takes its input. Qt's software renderer draws no 3D, only the background.
ViewportWidget {
    id: root

    property color background
    readonly property bool draws3D: GraphicsInfo.api !== GraphicsInfo.Software
    // The viewport's shift and margin in whole pixels. The scene's picture is moved by them, and so must be
    // whatever is drawn over it, so that a picture moved is the one drawn there.
    readonly property ViewportControl viewport: root.control as ViewportControl
    readonly property point pixelShift: Qt.point(Math.round((root.viewport?.shift.x ?? 0) * Theme.zoom),
                                                 Math.round((root.viewport?.shift.y ?? 0) * Theme.zoom))
    readonly property point pixelMargin: Qt.point(Math.round((root.viewport?.margin.x ?? 0) * Theme.zoom),
                                                  Math.round((root.viewport?.margin.y ?? 0) * Theme.zoom))

    Rectangle { anchors.fill: parent; visible: !root.draws3D; color: root.background }
    Unscaled {
        id: pixels
        clip: true

        Repeater {
            model: root.draws3D ? 1 : 0

            // Wider than the window by the viewport's margin.
            Scene3D {
                x: root.pixelShift.x - root.pixelMargin.x
                y: root.pixelShift.y - root.pixelMargin.y
                width: pixels.width + 2 * root.pixelMargin.x
                height: pixels.height + 2 * root.pixelMargin.y
                viewport: root.viewport
                background: root.background
            }
        }
    }
}
