import QtQuick
import Dawnport.Engine

Widget {
    id: root

    implicitWidth: Theme.windowWidth
    implicitHeight: Theme.iconSize + Theme.smallGap / 2

    Rounded { anchors.fill: parent; radius: height / 2; color: Theme.veil }
    Icon { id: horn; x: Theme.padding; height: parent.height; text: "campaign"; color: Theme.accent }
    Item {
        anchors.fill: parent
        anchors.leftMargin: horn.x + horn.width + Theme.smallGap
        anchors.rightMargin: Theme.padding
        clip: true

        Label { control: root.ui.text; anchors.centerIn: parent; mayElide: true }
    }
}
