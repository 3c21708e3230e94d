import QtQuick
import Dawnport.Engine
import Dawnport.Screens

Panel {
    id: root

    title: "建筑"
    bodyHeight: page.implicitHeight

    Embed { id: page; control: root.ui.page; width: parent.width }
}
