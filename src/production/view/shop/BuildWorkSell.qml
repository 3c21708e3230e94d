pragma ComponentBehavior: Bound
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

            GridLayout {
                columns: 2
                rowSpacing: 0
                columnSpacing: Theme.margin

                Label { text: "正在营业"; size: Theme.fontName; bold: true; color: Theme.highlight; Layout.columnSpan: 2 }
                Figure { control: root.ui.店铺名气; caption: "店铺名气:"; Layout.fillWidth: true }
                Figure { control: root.ui.零售加速; caption: "零售加速:"; color: Theme.good; Layout.fillWidth: true }
            }
            Button { control: root.ui.停止零售; text: "停止零售"; tone: Theme.red }
        }
        VProgressBar { control: root.ui.VPBar; Layout.fillWidth: true }
        Strip {
            id: cards
            control: root.ui.Items
            Layout.preferredWidth: status.width
            columns: 3
            delegate: SellGoodsItem { width: cards.cellWidth }
        }
    }
}
