import QtQuick
import Dawnport.Engine

Widget {
    id: root

    WorldView {
        id: world
        anchors.fill: parent
        control: root.ui.viewport
        background: Theme.sea

        // Placed as the scene is drawn, and drawn into the scene's picture; while the scene is drawn anew frame
        // after frame, as it is while the oil rig pumps in sight, into a picture of their own.
        Still {
            width: world.width
            height: world.height
            spill: world.pixelMargin.x / Theme.zoom
            apart: world.viewport?.moving ?? false

            // Clips to the picture's own bounds, which is all that shows of it anyway: Qt starts a new set of
            // batches at a clipping item, with what it holds placed relative to it, so the markers' texts and
            // rounded shapes, which it draws apart under a scale, are merged into a few draws.
            Item {
                x: -world.pixelMargin.x / Theme.zoom
                y: -world.pixelMargin.y / Theme.zoom
                width: world.width - 2 * x
                height: world.height - 2 * y
                clip: true

                Widget {
                    x: -parent.x
                    y: -parent.y
                    control: root.ui.markers

                    Layer { control: root.ui.overlays }
                    Layer { control: root.ui.arrows }
                }
            }
        }
    }
}
