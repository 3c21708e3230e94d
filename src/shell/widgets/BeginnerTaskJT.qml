import QtQuick
import Dawnport.Engine

// The arrow's tip is the middle of the lower edge.
Widget {
    id: root

    implicitWidth: Theme.tileSize
    implicitHeight: Theme.tileSize

    OutlinedLabel {
        control: root.ui.arrow
        anchors.fill: parent
        family: Theme.iconFont
        align: Text.AlignHCenter
        text: "forward"
        rotation: 90
        size: Theme.tileSize
        color: Theme.accent
        outline: Theme.ink
    }
}
