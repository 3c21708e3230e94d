import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: status.implicitHeight + 2 * Theme.margin

    Card { width: root.width; height: root.implicitHeight; tone: Theme.runningCard }
    ColumnLayout {
        id: status
        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * x
        spacing: Theme.padding

        RowLayout {
            spacing: Theme.margin

            Tile { path: "Images/lumo/bing"; implicitWidth: Theme.buttonHeight; implicitHeight: Theme.buttonHeight }
            Label { text: "施工中"; size: Theme.fontName; bold: true; color: Theme.highlight; Layout.fillWidth: true }
        }
        VProgressBar { control: root.ui.VPBar; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.margin

            Button { control: root.ui.取消升级; text: "取消"; tone: Theme.red; Layout.fillWidth: true }
            Button { control: root.ui.金币加速; text: "金币加速"; tone: Theme.gold; Layout.fillWidth: true }
        }
    }
}
