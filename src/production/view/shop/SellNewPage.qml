pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    component Entry: Figure {
        spread: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    component Period: Tab {
        implicitWidth: Theme.tileSize + Theme.margin
        implicitHeight: Theme.tabHeight - Theme.padding
        size: Theme.fontBody
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Label { control: root.ui.店铺知名度; size: Theme.fontButton; color: Theme.highlight; Layout.fillWidth: true }
            VbuttonChoice { control: root.ui.品质优先; text: "品质优先" }
        }
        Scroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: cards.height

            Strip {
                id: cards
                control: root.ui.items
                width: root.width
                columns: 3
                delegate: FoodItem { width: cards.cellWidth; height: 225 - cards.spacing }
            }
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: forecast.implicitHeight + 2 * Theme.padding

            ColumnLayout {
                id: forecast
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.smallGap

                    Period { control: root.ui.一小时; text: "一小时" }
                    Period { control: root.ui.一天; text: "一天" }
                    VbuttonChoice { control: root.ui.按库存; text: "按库存"; Layout.leftMargin: Theme.margin }
                    VProgressBar { control: root.ui.库存条; Layout.leftMargin: Theme.smallGap; Layout.fillWidth: true }
                }
                GridLayout {
                    columns: 2
                    rowSpacing: Theme.boldLine
                    columnSpacing: 2 * Theme.margin

                    Entry { control: root.ui.销售收入; caption: "销售收入" }
                    Entry { control: root.ui.物料成本; caption: "物料成本" }
                    Entry { control: root.ui.品质奖励; caption: "品质奖励" }
                    Entry { control: root.ui.工资成本; caption: "工资成本" }
                    Entry { control: root.ui.销售加成; caption: "销售加成"; color: Theme.good }
                    Entry { control: root.ui.管理费用; caption: "管理费用" }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: Theme.line; color: Theme.border }
                Entry { control: root.ui.利润预测; caption: "利润预测"; size: Theme.fontTitle; bold: true; color: Theme.money }
            }
        }
        // The room stays when neither button shows, so that the cards do not move under the finger.
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.buttonHeight

            Button { control: root.ui.更新方案; anchors.fill: parent; text: "更新方案"; tone: Theme.gold }
            Button { control: root.ui.开始营业; anchors.fill: parent; text: "开始营业"; tone: Theme.gold }
        }
    }
}
