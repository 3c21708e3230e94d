import QtQuick
import Dawnport.Engine

ListRow {
    id: root

    Widget {
        control: root.ui.texts
        anchors.fill: parent

        ShopCard {
            id: card
            button: root.ui.选中物品
            mark: root.ui._is_select
            picture: root.ui._img_icon
            name: root.ui.title
            price: root.ui.price
            profit: root.ui.查看利润

            Figure { control: root.ui.stock; caption: "库存"; width: card.wideCell }
            Label { control: root.ui.quality; width: card.narrowCell; align: Text.AlignRight; color: Theme.highlight; mayShrink: true }
            Label { control: root.ui.demand; width: card.wideCell; color: Theme.label; mayShrink: true }
            Label { control: root.ui.stockOrder; width: card.narrowCell; align: Text.AlignRight; color: Theme.link; mayShrink: true }
        }
    }
}
