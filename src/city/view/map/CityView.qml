import QtQuick
import Dawnport.Engine

Widget {
    id: root

    WorldView { id: world; anchors.fill: parent; control: root.ui.viewport; background: Theme.sea }
    // Drawn as one picture (see Still) of the markers placed as the scene is drawn, moved with the scene's picture.
    Still {
        x: world.pixelShift.x / Theme.zoom
        y: world.pixelShift.y / Theme.zoom
        width: parent.width
        height: parent.height
        spill: world.pixelMargin.x / Theme.zoom

        Widget {
            control: root.ui.markers

            Layer { control: root.ui.overlays }
            Layer { control: root.ui.arrows }
        }
    }
}
