pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    Scroll {
        anchors.fill: parent
        contentHeight: Math.max(page.height, (cards.control as ListControl)?.contentSize.height ?? 0)

        Column {
            id: page
            width: root.width
            spacing: Theme.smallGap

            Embed { control: root.ui.生产过程; width: page.width }
            Widget {
                control: root.ui.资源勘探
                width: page.width
                height: Theme.tileSize + 2 * Theme.padding

                Card { anchors.fill: parent }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    spacing: Theme.padding

                    Tile { emoji: "🧭" }
                    Label { text: "资源勘探"; size: Theme.fontName; bold: true; Layout.fillWidth: true }
                    Button { control: root.ui.explore; text: "勘探"; Layout.preferredWidth: Theme.tileSize }
                }
            }
            Strip { id: cards; control: root.ui.GoodsItems; delegate: GoodsItem { width: page.width } }
        }
    }
}
