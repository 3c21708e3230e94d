import QtQuick
import Dawnport.Engine

// The blue ground of the header and the bottom bar. What hits it does not reach the map.
Item {
    id: root

    readonly property int radius: Theme.windowRadius

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -Theme.buttonLip
        anchors.bottomMargin: -Theme.buttonLip
        radius: root.radius + Theme.buttonLip
        color: Qt.alpha(Theme.ink, 0.25)
    }
    Rectangle { anchors.fill: parent; radius: root.radius; gradient: Theme.bar.gradient }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
