import QtQuick

Panel {
    id: root

    title: "交易所"

    GoodsList { control: root.ui.goods; anchors.fill: parent }
}
