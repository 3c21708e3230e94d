pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// Shows a Viewport and takes its input, with what it holds drawn over the scene, such as markers, in canvas
// units. Qt's software renderer draws no 3D, only the background and what it holds.
ViewportWidget {
    id: root

    property color background
    default property alias over: over.data
    readonly property bool draws3D: GraphicsInfo.api !== GraphicsInfo.Software
    // The viewport's shift and margin in whole pixels. The scene's picture is moved by them, and so is what is
    // drawn over it, so that a picture moved is the one drawn there.
    readonly property ViewportControl viewport: root.control as ViewportControl
    readonly property point pixelShift: Qt.point(Math.round((root.viewport?.shift.x ?? 0) * Theme.zoom),
                                                 Math.round((root.viewport?.shift.y ?? 0) * Theme.zoom))
    readonly property point pixelMargin: Qt.point(Math.round((root.viewport?.margin.x ?? 0) * Theme.zoom),
                                                  Math.round((root.viewport?.margin.y ?? 0) * Theme.zoom))

    Rectangle { anchors.fill: parent; visible: !root.draws3D; color: root.background }
    Unscaled {
        id: pixels
        clip: true

        // The scene and what is drawn over it, wider than the window by the viewport's margin, as one picture,
        // drawn anew only in a frame in which the scene or something over it changes. Every other frame, of a
        // pan or under a window, copies it once, unblended, for the scene's background covers all of it: shown
        // apart, the scene's picture and a picture of what is over it would be blended, both across the window,
        // in every frame. While the scene is drawn anew frame after frame, they are shown apart, for then the
        // one picture would only be drawn once more in each frame.
        Item {
            id: picture
            x: root.pixelShift.x - root.pixelMargin.x
            y: root.pixelShift.y - root.pixelMargin.y
            width: pixels.width + 2 * root.pixelMargin.x
            height: pixels.height + 2 * root.pixelMargin.y
            layer.enabled: root.draws3D && !(root.viewport?.moving ?? false)
            layer.effect: OpaqueCopy {}

            Clipped {
                anchors.fill: parent

                Repeater {
                    model: root.draws3D ? 1 : 0

                    Scene3D {
                        width: picture.width
                        height: picture.height
                        viewport: root.viewport
                        background: root.background
                    }
                }
                Item {
                    id: over
                    x: root.pixelMargin.x
                    y: root.pixelMargin.y
                    width: root.width
                    height: root.height
                    scale: Theme.zoom
                    transformOrigin: Item.TopLeft
                }
            }
        }
    }
}
