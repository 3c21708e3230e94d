import QtQuick
import Dawnport.Engine

Widget {
    id: root

    WorldView { anchors.fill: parent; control: root.ui.viewport; background: Theme.sea }
    Widget {
        control: root.ui.markers

        Layer { control: root.ui.overlays }
        Layer { control: root.ui.arrows }
    }
}
