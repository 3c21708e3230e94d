import QtQuick
import Dawnport.Engine

Panel {
    id: root

    titleControl: ui.title

    Embed { control: root.ui.mkMB; anchors.fill: parent }
}
