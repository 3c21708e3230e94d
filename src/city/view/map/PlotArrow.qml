pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

MapMarker {
    id: root

    Item {
        Embed { x: -width / 2; y: -height - root.metre; control: root.ui.arrow }
    }
}
