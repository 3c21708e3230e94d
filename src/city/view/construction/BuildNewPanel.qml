pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

Panel {
    id: root

    title: "新建建筑"

    Row {
        id: groups
        width: parent.width
        spacing: Theme.smallGap

        readonly property real tabWidth: (width - 4 * spacing) / 5

        Tab { control: root.ui.分组0; text: "零售"; width: groups.tabWidth }
        Tab { control: root.ui.分组1; text: "生产"; width: groups.tabWidth }
        Tab { control: root.ui.分组2; text: "矿产"; width: groups.tabWidth }
        Tab { control: root.ui.分组3; text: "科研"; width: groups.tabWidth }
        Tab { control: root.ui.分组4; text: "其他"; width: groups.tabWidth }
    }
    Tiles {
        id: cards
        control: root.ui._Scroll
        anchors { fill: parent; topMargin: groups.height + Theme.padding }
        columns: 3
        cellHeight: 440
        delegate: BuildNewItem { width: cards.cellWidth; height: cards.cellHeight }
    }
}
