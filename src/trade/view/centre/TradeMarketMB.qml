pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    Card {
        id: header
        width: root.width
        height: 2 * Theme.buttonHeight + Theme.padding

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.padding
            columns: 3
            columnSpacing: Theme.margin
            rowSpacing: Theme.padding

            Tile {
                control: root.ui._image
                Layout.rowSpan: 2
                Layout.fillHeight: true
                Layout.preferredWidth: header.height - 2 * Theme.padding

                TapArea { control: root.ui._点击商品; anchors.fill: parent }
            }
            RowLayout {
                Label { control: root.ui._name; size: Theme.fontTitle; bold: true; mayShrink: true; Layout.fillWidth: true }
                VbuttonChoice { control: root.ui.显示过滤; text: "显示无星商品" }
            }
            SmallButton { control: root.ui.我要卖货; text: "我要卖货" }
            RowLayout {
                spacing: Theme.gap

                Label { text: "额度"; color: Theme.label }
                VProgressBar { control: root.ui.额度条; tone: Theme.blue; Layout.fillWidth: true }
            }
            SmallButton { control: root.ui.申请额度; text: "申请额度" }
        }
    }
    Widget {
        id: book
        control: root.ui._滚动内容
        anchors { top: header.bottom; bottom: form.top; topMargin: Theme.gap; bottomMargin: Theme.gap }
        width: root.width

        OrderBookSide {
            id: sellSide
            width: (book.width - Theme.gap) / 2
            height: book.height
            title: "卖单"
            tone: Theme.sellBand
            emptyText: "暂无卖单"
            isEmpty: sells.count === 0 || !sells.visible
        }
        OrderBookSide {
            id: buySide
            anchors.right: parent.right
            width: sellSide.width
            height: book.height
            title: "买单"
            tone: Theme.buyBand
            emptyText: "暂无买单"
            isEmpty: buys.count === 0 || !buys.visible
        }
        // The two sides scroll together, and only their rows in sight are made.
        Scroll {
            id: rows
            anchors { fill: parent; topMargin: sellSide.headingHeight; bottomMargin: Theme.gap }
            contentHeight: (buys.list?.contentSize.height ?? 0) - sellSide.headingHeight

            Lane {
                id: sells
                control: root.ui.mis
                scroll: rows
                width: sellSide.width
                spacing: 0
                delegate: MarketGoodsInfoItem {
                    width: sellSide.width
                    quantityX: sellSide.quantityX
                    priceColor: Theme.sell
                    gauged: true
                }
            }
            Lane {
                id: buys
                control: root.ui.mis2
                scroll: rows
                x: buySide.x
                width: buySide.width
                spacing: 0
                delegate: MarketGoodsInfoItem { width: buySide.width; quantityX: buySide.quantityX; priceColor: Theme.buy }
            }
        }
    }
    Card {
        id: form
        anchors.bottom: parent.bottom
        width: root.width
        height: fields.height + 2 * Theme.padding

        ColumnLayout {
            id: fields
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: Theme.padding

            RowLayout {
                spacing: Theme.smallGap

                Label { text: "数量"; color: Theme.label }
                Field { control: root.ui._input; numeric: true; maximumLength: 16; Layout.fillWidth: true }
                Label { text: "单价"; color: Theme.label; Layout.leftMargin: Theme.smallGap }
                InputUnit { control: root.ui.InputUnit; Layout.preferredWidth: fields.width * 0.46 }
            }
            RowLayout {
                spacing: Theme.smallGap

                Tab { control: root.ui.buyAtOnce; text: "立即<br>买入"; Layout.preferredWidth: Theme.tileSize; Layout.fillHeight: true }
                Tab { control: root.ui.placeOrder; text: "挂单<br>买入"; Layout.preferredWidth: Theme.tileSize; Layout.fillHeight: true }
                Button {
                    control: root.ui._提交购买
                    tone: Theme.gold
                    size: Theme.fontName
                    Layout.leftMargin: Theme.smallGap
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.tileSize - Theme.smallGap
                }
            }
        }
    }
}
