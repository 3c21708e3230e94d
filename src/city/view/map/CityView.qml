import QtQuick
import Dawnport.Engine

Widget {
    id: root

    WorldView { anchors.fill: parent; control: root.ui.viewport; background: Theme.sea }
    // Drawn as one picture, which the city's moves draw anew: see Still.
    Still {
        anchors.fill: parent

        Widget {
            control: root.ui.markers

            Layer { control: root.ui.overlays }
            Layer { control: root.ui.arrows }
        }
    }
}
