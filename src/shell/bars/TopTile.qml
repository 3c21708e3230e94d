import QtQuick
import Dawnport.Engine

// A button of the top box. It stands on the map, so its caption has a plate of its own.
TapArea {
    id: root

    property alias emoji: picture.emoji
    property alias text: label.text

    implicitWidth: Theme.buttonHeight
    implicitHeight: plate.y + plate.height

    Rounded { y: Theme.buttonLip; width: face.width; height: face.height; radius: face.radius; color: Theme.shadow }
    Card {
        id: face
        y: root.pressed ? Theme.boldLine : 0
        width: root.width
        height: width
        tone: Theme.lightTile

        Picture { id: picture; anchors.fill: parent; anchors.margins: Theme.buttonLip; opacity: root.usable ? 1 : 0.75 }
    }
    Rounded {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        y: face.height - Theme.boldLine
        width: label.width + Theme.margin
        height: Theme.barHeight
        radius: height / 2
        color: Theme.toast

        Label { id: label; anchors.centerIn: parent; bold: true; color: root.usable ? Theme.text : Theme.labelOnBar }
    }
    Rounded {
        visible: !root.usable
        x: face.width - width + Theme.buttonLip
        y: plate.y - height
        width: Theme.starSize
        height: width
        radius: width / 2
        color: Theme.secondary.bottom

        Icon { anchors.centerIn: parent; text: "lock"; size: Theme.padding }
    }
}
