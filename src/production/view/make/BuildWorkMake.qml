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

            Tile { control: root.ui.image }
            GridLayout {
                columns: 2
                rowSpacing: 0
                columnSpacing: Theme.margin

                RowLayout {
                    Layout.columnSpan: 2
                    spacing: Theme.gap

                    Label { control: root.ui.产品名称; size: Theme.fontName; bold: true; color: Theme.highlight }
                    StarUnit { control: root.ui.Star }
                }
                Figure { control: root.ui.单位成本; caption: "单位成本:"; color: Theme.money; Layout.fillWidth: true }
                Figure { control: root.ui.生产加速; caption: "生产加速:"; color: Theme.good; Layout.fillWidth: true }
                Figure { control: root.ui.熟练度效果; caption: "熟练度效果:"; Layout.columnSpan: 2; Layout.fillWidth: true }
            }
        }
        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Label { text: "任务时间"; color: Theme.label }
            VProgressBar { control: root.ui.任务时间; Layout.fillWidth: true }
            Label { text: "单位时间"; color: Theme.label }
            VProgressBar { control: root.ui.单位时间; tone: Theme.blue; Layout.fillWidth: true }
        }
        RowLayout {
            spacing: 2 * Theme.margin

            VbuttonChoice { control: root.ui.连续生产; text: "连续生产" }
            VbuttonChoice { control: root.ui.自动出售; text: "自动出售" }
            Item { Layout.fillWidth: true }
            Button { control: root.ui.取消生产; text: "取消生产"; tone: Theme.red }
        }
    }
}
