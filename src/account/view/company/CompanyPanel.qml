import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    // A change against yesterday. It stands in a well, where the red of a fall can be read.
    component Change: Well {
        property alias control: label.control

        implicitWidth: label.implicitWidth + 2 * Theme.padding
        implicitHeight: Theme.plateHeight + Theme.buttonLip
        radius: height / 2
        borderWidth: 0

        Label { id: label; anchors.centerIn: parent; color: Theme.highlight }
    }
    component Holding: Card {
        property alias emoji: tile.emoji
        property alias caption: name.text
        property alias value: amount.control
        property alias change: trend.control

        implicitHeight: 140
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: Theme.padding

            Tile { id: tile; implicitWidth: 100; implicitHeight: 100 }
            ColumnLayout {
                spacing: -Theme.buttonLip

                Label { id: name; color: Theme.label }
                Label { id: amount; text: "0"; size: Theme.fontTitle; bold: true; mayShrink: true; Layout.fillWidth: true }
            }
            Change { id: trend }
        }
    }

    title: "公司概况"
    boxHeight: Math.min(tallest, Theme.canvasHeight - 2 * Theme.windowInset)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            tone: Theme.bar
            implicitHeight: 264
            Layout.fillWidth: true

            Tile { id: tower; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 200; height: width; fill: 0.94; path: "Images/lumo/building/management-centre" }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                anchors.leftMargin: tower.width + 2 * Theme.margin
                spacing: 0

                RowLayout {
                    spacing: Theme.smallGap

                    Label { text: "公司价值"; size: Theme.fontButton; color: Theme.labelOnBar; Layout.fillWidth: true }
                    Picture { emoji: "🏆" }
                    Label { control: root.ui.排名文本; bold: true; color: Theme.highlight }
                }
                Label { control: root.ui._总计; text: "0"; size: Theme.fontHero; bold: true; color: Theme.money; mayShrink: true; Layout.fillWidth: true }
                RowLayout {
                    spacing: Theme.gap

                    Label { text: "较昨日"; color: Theme.labelOnBar }
                    Change { control: root.ui._总计1 }
                }
            }
        }
        Holding { emoji: "💵"; caption: "流动资产"; value: root.ui._流动资产; change: root.ui._流动资产1 }
        Holding { emoji: "🏭"; caption: "非流动资产"; value: root.ui._非流动资产; change: root.ui._非流动资产1 }
        Holding { emoji: "🏦"; caption: "债务"; value: root.ui._债务; change: root.ui._债务1 }
        CpyChart { control: root.ui.cpyChart; Layout.fillWidth: true; Layout.fillHeight: true }
        RowLayout {
            spacing: Theme.gap

            Button { control: root.ui._高管按钮; text: "高管"; icon: "groups"; Layout.fillWidth: true }
            Button { control: root.ui._融资按钮; text: "排行"; icon: "leaderboard"; Layout.fillWidth: true }
            Button { control: root.ui._财务按钮; text: "财务"; icon: "receipt_long"; tone: Theme.gold; Layout.fillWidth: true }
        }
    }
}
