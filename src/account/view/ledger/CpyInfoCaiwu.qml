import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    readonly property bool loss: (ui.loss?.value ?? 0) > 0

    component Line: Widget {
        id: line

        property alias caption: figure.caption
        property alias emoji: tile.emoji
        property alias color: figure.color

        Layout.fillWidth: true
        Layout.fillHeight: true

        Tile { id: tile; anchors.verticalCenter: parent.verticalCenter; width: 72; height: width; radius: Theme.gap }
        Figure {
            id: figure
            control: line.ui.信息
            anchors.fill: parent
            anchors.leftMargin: tile.width + Theme.padding
            captionColor: Theme.text
            size: Theme.fontName
            bold: true
            spread: true
        }
    }
    component Section: Card {
        property int lineCount: 1
        default property alias lines: column.data

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: lineCount * Theme.buttonHeight + 2 * Theme.smallGap

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: 0
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            tone: root.loss ? Theme.card : Theme.runningCard
            implicitHeight: Theme.cardHeight
            Layout.fillWidth: true

            Tile { id: trend; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; emoji: root.loss ? "📉" : "📈" }
            Widget {
                id: profit
                control: root.ui.净利润
                anchors.fill: parent
                anchors.margins: Theme.margin
                anchors.leftMargin: trend.width + 2 * Theme.margin

                Label { text: "今日净利润"; size: Theme.fontButton; color: Theme.label }
                Label {
                    control: profit.ui.信息
                    anchors.bottom: parent.bottom
                    width: parent.width
                    size: Theme.fontHero
                    bold: true
                    color: root.loss ? Theme.sell : Theme.good
                    mayShrink: true
                }
            }
        }
        Section {
            Line { control: root.ui.销售收入; caption: "销售收入"; emoji: "🛒"; color: Theme.good }
        }
        Section {
            lineCount: 5

            Line { control: root.ui.物料成本; caption: "物料成本"; emoji: "📦"; color: Theme.sell }
            Line { control: root.ui.运输成本; caption: "运输成本"; emoji: "🚚"; color: Theme.hint }
            Line { control: root.ui.建设费用; caption: "建设费用"; emoji: "🏗️"; color: Theme.hint }
            Line { control: root.ui.交易税费; caption: "交易税费"; emoji: "🤝"; color: Theme.hint }
            Line { control: root.ui.高管费用; caption: "高管费用"; emoji: "👔"; color: Theme.hint }
        }
        Section {
            lineCount: 3

            Line { control: root.ui.会计费用; caption: "会计费用"; emoji: "🧾"; color: Theme.highlight }
            Line { control: root.ui.银行利息; caption: "银行利息"; emoji: "🏦"; color: Theme.highlight }
            Line { control: root.ui.其他综合; caption: "其他综合"; emoji: "🪙"; color: Theme.highlight }
        }
    }
}
