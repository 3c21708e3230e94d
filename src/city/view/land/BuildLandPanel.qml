import QtQuick
import Dawnport.Engine

Panel {
    id: root

    title: "土地管理"
    bodyHeight: page.implicitHeight

    Embed { id: page; control: root.ui.gaikuang; width: parent.width; height: implicitHeight }
}
