import QtQuick
import Dawnport.Engine
import Dawnport.Screens

Panel {
    id: root

    title: "部件一览"

    Embed { control: root.ui.widgets; anchors.fill: parent }
    Embed { control: root.ui.list; anchors.fill: parent }
}
