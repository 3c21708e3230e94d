import QtQuick
import Dawnport.Engine

// A tick box with its caption. The control is the button; `mark` is the node whose being active is the tick.
TapArea {
    id: root

    property alias mark: tick.control
    property alias text: label.text
    property alias caption: label.control

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: Theme.checkSize
    opacity: usable ? 1 : 0.5

    Well {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.checkSize
        height: Theme.checkSize
        radius: Theme.smallGap
        borderColor: Theme.hint

        Widget {
            id: tick
            anchors.fill: parent

            Rounded {
                anchors.fill: parent
                radius: box.radius
                color: Theme.green.top
                bottomColor: Theme.green.bottom
                borderColor: Theme.good
                borderWidth: Theme.line
            }
            Icon { anchors.centerIn: parent; text: "check"; size: Theme.fontName }
        }
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: box.width + Theme.smallGap
        color: Theme.label
    }
}
