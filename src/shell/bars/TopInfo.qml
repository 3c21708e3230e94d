import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    readonly property int plateHeight: 224

    implicitHeight: marquee.y + marquee.height

    // Drawn as one picture, without the marquee, which moves: see Still.
    Still {
        width: root.width
        height: root.plateHeight
        spill: Theme.buttonLip

        BarPlate { y: -radius; width: root.width; height: root.plateHeight + radius }
        TapArea {
            id: company
            control: root.ui._头像按钮
            x: Theme.margin
            y: Theme.padding
            width: purse.x - x - Theme.margin
            height: purse.height

            Tile {
                id: avatar
                control: root.ui._头像Logo
                width: 136
                height: width
                radius: Theme.cardRadius
                borderColor: Theme.accent
                borderWidth: Theme.boldLine
                scale: company.pressed ? 0.95 : 1
            }
            Card {
                anchors.horizontalCenter: avatar.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.boldLine
                width: avatar.width - Theme.smallGap
                height: Theme.plateHeight
                radius: height / 2
                tone: Theme.gold
                borderWidth: 0

                Label { control: root.ui._lv; anchors.fill: parent; align: Text.AlignHCenter; bold: true; color: Theme.gold.text; mayShrink: true }
            }
            Column {
                id: facts
                x: avatar.width + Theme.padding
                y: -Theme.buttonLip
                width: parent.width - x

                Row {
                    spacing: Theme.gap
                    // A long name makes the whole line smaller.
                    scale: Math.min(1, facts.width / Math.max(1, width))
                    transformOrigin: Item.Left

                    Label { id: name; control: root.ui._name; size: Theme.fontName; bold: true }
                    Label { control: root.ui._title; anchors.baseline: name.baseline; color: Theme.labelOnBar }
                }
                VbarUnit { control: root.ui._经验条; width: parent.width; height: Theme.fontBody; size: Theme.margin; trough: Theme.inset }
                Item { width: 1; height: Theme.buttonLip }
                Figure { control: root.ui._企业价值; width: parent.width; caption: "企业价值"; captionColor: Theme.labelOnBar; bold: true }
                Figure { control: root.ui._建筑价值; width: parent.width; caption: "建筑价值"; captionColor: Theme.labelOnBar; bold: true }
            }
        }
        GridLayout {
            id: purse
            x: root.width - width - Theme.margin
            y: Theme.padding
            width: 444
            height: root.plateHeight - 2 * y
            columns: 2
            columnSpacing: Theme.smallGap
            rowSpacing: Theme.smallGap

            PursePill {
                control: root.ui._money
                size: Theme.fontButton
                textColor: Theme.money
                Layout.columnSpan: 2

                Picture { anchors.fill: parent; emoji: "💵" }
            }
            PursePill {
                id: gold
                control: root.ui._金币
                size: Theme.fontButton
                Layout.columnSpan: 2

                Coin { anchors.fill: parent; icon: "star" }
            }
            PursePill { control: root.ui._绑金; Coin { anchors.fill: parent; icon: "lock" } }
            PursePill { control: root.ui._银币; Coin { anchors.fill: parent; icon: "star"; tone: Theme.silver } }
        }
        TapArea {
            id: topUp
            control: root.ui.goldButton
            anchors.right: purse.right
            y: purse.y + gold.y
            width: 72
            height: gold.height

            Card { anchors.fill: parent; radius: height / 2; tone: topUp.usable ? Theme.green : Theme.barTile }
            Icon { anchors.centerIn: parent; text: "add"; size: Theme.fontName; color: topUp.usable ? Theme.text : Theme.hint }
        }
    }
    Widget { control: root.ui.moneyChange; x: purse.x + purse.width * 0.72; y: purse.y + gold.y }
    Widget { control: root.ui.goldChange; x: purse.x + purse.width * 0.6; y: purse.y + gold.y + gold.height }
    MsgTopGG { id: marquee; control: root.ui.滚动公告; x: Theme.margin; y: root.plateHeight + Theme.gap }
}
