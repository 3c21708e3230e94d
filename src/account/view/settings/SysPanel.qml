import QtQuick
import Dawnport.Engine

Panel {
    id: root

    title: "设置"
    bodyHeight: 1080

    Embed { control: root.ui.general; anchors.fill: parent }
    Embed { control: root.ui.buildings; anchors.fill: parent }
}
