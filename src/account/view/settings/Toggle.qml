import QtQuick
import Dawnport.Engine

// A VbuttonChoice as a sliding switch.
TapArea {
    id: root

    readonly property bool on: ui.Choice?.active ?? false

    implicitWidth: Theme.tapSize
    implicitHeight: 68

    Well { anchors.fill: parent; radius: height / 2; borderColor: Theme.border }
    Widget {
        control: root.ui.Choice
        anchors.fill: parent

        Card { anchors.fill: parent; radius: height / 2; tone: Theme.green }
    }
    Card {
        x: root.on ? root.width - width - y : y
        y: Theme.buttonLip
        width: height
        height: root.height - 2 * y
        radius: height / 2
        tone: root.on ? Theme.lightTile : Theme.secondary
    }
}
