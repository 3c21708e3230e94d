pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

MapMarker {
    id: root

    Item {
        NamePlate {
            y: root.plateY
            control: root.ui.plate
            color: root.ui.usable?.value ? Theme.accent : Theme.tile.bottom

            Label { control: root.ui.caption; bold: true; color: Theme.gold.text }
        }
    }
}
