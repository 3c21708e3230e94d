import QtQuick
import Dawnport.Engine

Widget {
    id: root

    implicitWidth: 320
    implicitHeight: Theme.cardHeight + Theme.checkSize

    ShopCard {
        id: card
        button: root.ui.button
        mark: root.ui._选中图标
        picture: root.ui._image
        name: root.ui._name
        price: root.ui.sell_price
        profit: root.ui.零售利润分析

        Figure { control: root.ui._have_num; caption: "库存"; width: card.wideCell }
        Label { control: root.ui._quality; width: card.narrowCell; align: Text.AlignRight; color: Theme.highlight; mayShrink: true }
        Label { control: root.ui.sell_need; width: card.wideCell; color: Theme.label; mayShrink: true }
        Label { control: root.ui._info; width: card.narrowCell; align: Text.AlignRight; color: Theme.link; mayShrink: true }
        Figure { control: root.ui._need_num; caption: "需要"; width: card.wideCell }
    }
}
