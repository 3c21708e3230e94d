import QtQuick
import Dawnport.Engine

GameScene {
    id: root

    CityView { anchors.fill: parent; control: root.ui.city }
}
