import QtQuick
import Dawnport.Engine

// The blue ground of the header and the bottom bar. What hits it does not reach the map.
Item {
    id: root

    readonly property int radius: Theme.windowRadius

    Rounded {
        anchors.fill: parent
        anchors.topMargin: -Theme.buttonLip
        anchors.bottomMargin: -Theme.buttonLip
        radius: root.radius + Theme.buttonLip
        color: Qt.alpha(Theme.ink, 0.25)
    }
    Rounded { anchors.fill: parent; radius: root.radius; color: Theme.bar.top; bottomColor: Theme.bar.bottom }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
