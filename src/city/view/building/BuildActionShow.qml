import QtQuick
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: pages.height

    // A positioner, not a layout: some pages take their height from their width.
    Column {
        id: pages
        width: root.width
        spacing: Theme.gap

        Embed { control: root.ui.空闲; width: pages.width }
        Embed { control: root.ui.施工; width: pages.width }
        Embed { control: root.ui.销售; width: pages.width }
        Embed { control: root.ui.生产; width: pages.width }
        Embed { control: root.ui.餐厅; width: pages.width }
        Embed { control: root.ui.零售; width: pages.width }
        Embed { control: root.ui.增益建筑; width: pages.width }
        Embed { control: root.ui.公寓建筑; width: pages.width }
    }
}
