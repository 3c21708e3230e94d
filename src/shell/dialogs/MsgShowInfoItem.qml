import QtQuick
import Dawnport.Engine

Widget {
    id: root

    y: -height
    width: message.width + 2 * Theme.padding
    height: message.height + Theme.smallGap

    Widget {
        control: root.ui.image
        anchors.fill: parent

        Rounded { anchors.fill: parent; radius: Theme.fieldRadius; color: Theme.toast }
    }
    Label {
        id: message
        control: root.ui.text
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Theme.windowWidth * 0.7)
        wrap: true
        color: Theme.highlight
    }
}
