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

            Widget {
                control: root.ui.markers

                Layer { control: root.ui.overlays }
                Layer { control: root.ui.arrows }
            }
        }
    }
}
