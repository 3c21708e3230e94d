import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: column.implicitHeight + 2 * Theme.padding

    Card { anchors.fill: parent; tone: Theme.runningCard }
    ColumnLayout {
        id: column
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.margin

            Tile { emoji: "🏛️" }
            GridLayout {
                columns: 2
                rowSpacing: 0
                columnSpacing: Theme.margin
                Layout.fillWidth: true

                Label { control: root.ui.建筑效果标题; color: Theme.label }
                Label { control: root.ui.建筑效果; size: Theme.fontName; bold: true; color: Theme.good; Layout.fillWidth: true }
                Label { text: "每日费用"; color: Theme.label }
                RowLayout {
                    spacing: Theme.smallGap

                    Coin {}
                    Label { control: root.ui.金币工资; size: Theme.fontName; bold: true; color: Theme.money }
                    Label { text: "金币/天"; color: Theme.label; Layout.fillWidth: true }
                }
            }
        }
        VProgressBar { control: root.ui.时间进度条; Layout.fillWidth: true }
        Label { control: root.ui.消耗金币提醒; text: "服务已到期,续费后重新生效"; color: Theme.warning; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.smallGap

            Label { text: "续费天数"; color: Theme.label }
            InputUnit { control: root.ui.续费天数; Layout.fillWidth: true }
        }
        RowLayout {
            spacing: Theme.margin

            Button { control: root.ui.终止; text: "终止"; tone: Theme.red; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Button { control: root.ui.续费; text: "续费"; tone: Theme.gold; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
