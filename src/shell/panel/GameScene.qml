import QtQuick
import Dawnport.Engine

// The root of a scene's template. Children are the scene's own content, below all that the shell adds.
Widget {
    id: root

    default property alias content: own.data

    anchors.fill: parent

    Item { id: own; anchors.fill: parent }
    Layer { control: root.ui.UIRoot; anchors.fill: parent }
    Layer { control: root.ui.Floating; anchors.fill: parent; reusesItems: true }
    MsgShowInfo { control: root.ui.Toasts; anchors.fill: parent }
    Embed { control: root.ui.Guiding; anchors.fill: parent }
}
