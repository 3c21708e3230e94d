import QtQuick
import Dawnport.Engine

Widget {
    id: root

    WorldView { anchors.fill: parent; control: root.ui.viewport; background: Theme.sea }
    // Drawn as one picture (see Still) of the markers placed as the scene is drawn, moved with the scene's picture.
    Still {
        readonly property ViewportControl viewport: root.ui.viewport as ViewportControl

        x: Math.round((viewport?.shift.x ?? 0) * Theme.zoom) / Theme.zoom
        y: Math.round((viewport?.shift.y ?? 0) * Theme.zoom) / Theme.zoom
        width: parent.width
        height: parent.height
        spill: Math.round((viewport?.margin.x ?? 0) * Theme.zoom) / Theme.zoom

        Widget {
            control: root.ui.markers

            Layer { control: root.ui.overlays }
            Layer { control: root.ui.arrows }
        }
    }
}
