import QtQuick
import Dawnport.Engine

Panel {
    id: root

    title: "交易所"

    GoodsList { control: root.ui.goods; anchors.fill: parent }
}
