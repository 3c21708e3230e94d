import QtQuick
import Dawnport.Engine

GameScene {
    id: root

    CityView { anchors.fill: parent; control: root.ui.city }
    TopInfo { id: header; control: root.ui.topInfo; width: parent.width }
    TopBox {
        control: root.ui.topBox
        anchors.top: header.bottom
        anchors.topMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
    }
    BoottomBtn { control: root.ui.bottomBar; anchors.bottom: parent.bottom; width: parent.width }
}
