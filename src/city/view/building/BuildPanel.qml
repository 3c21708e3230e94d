import QtQuick
import Dawnport.Engine

Panel {
    id: root

    titleControl: ui.标题
    boxHeight: Math.min(tallest, Theme.canvasHeight - 2 * Theme.windowInset)

    Embed { control: root.ui.概况; anchors.fill: parent }
    Embed { control: root.ui.详情; anchors.fill: parent }
    Embed { control: root.ui.记录; anchors.fill: parent }
}
