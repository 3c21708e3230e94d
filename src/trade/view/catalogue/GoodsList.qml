pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// The goods of every category, a category to a row. Only the categories in sight are made, with their cards.
Widget {
    id: root

    Rows {
        anchors.fill: parent
        control: root.ui._产品列表
        spacing: Theme.padding
        delegate: ListRow {
            id: category
            height: goods.y + goods.height

            Rounded {
                anchors.verticalCenter: title.verticalCenter
                width: Theme.buttonLip
                height: Theme.fontButton
                radius: width / 2
                color: Theme.accent
            }
            Label {
                id: title
                control: category.ui.title
                x: Theme.margin
                size: Theme.fontButton
                bold: true
                color: Theme.highlight
            }
            Strip {
                id: goods
                control: category.ui.产品列表
                y: title.height + Theme.buttonLip
                width: parent.width
                columns: 6
                delegate: GoodsItemL { width: goods.cellWidth }
            }
        }
    }
}
