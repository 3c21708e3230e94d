import QtQuick
import Dawnport.Engine

// A gold coin, or one of another `tone`.
Card {
    id: root

    property alias icon: stamp.text

    implicitWidth: Theme.barHeight
    implicitHeight: Theme.barHeight
    radius: height / 2
    tone: Theme.gold
    borderWidth: Theme.boldLine

    Icon { id: stamp; anchors.centerIn: parent; text: "star"; size: root.height * 0.6; color: root.tone.edge }
}
