pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

MapMarker {
    id: root

    readonly property int timeBarWidth: 250
    readonly property int bubbleSize: 96

    Item {
        TapArea { anchors.centerIn: parent; width: 10 * root.metre; height: 6 * root.metre; control: root.ui.flatPlot }
        Widget {
            control: root.ui.Null

            Pill {
                id: lock
                anchors.centerIn: parent
                width: 84
                height: width
                color: Theme.veil
                borderColor: Theme.text
                borderWidth: Theme.boldLine

                Icon { anchors.centerIn: parent; text: "lock" }
            }
            OutlinedLabel {
                anchors.horizontalCenter: lock.horizontalCenter
                anchors.top: lock.bottom
                control: root.ui.idx_text
                bold: true
                outline: Theme.ink
            }
        }
        Widget {
            control: root.ui.建筑模版

            Picture {
                // A building's picture shows a pad as wide as the plot's.
                x: -width / 2
                y: 4.6 * root.metre - height * scale
                scale: 13.6 * root.metre / Math.max(width, 1)
                transformOrigin: Item.Top
                control: root.ui._img
            }
            NamePlate {
                id: namePlate
                y: root.plateY
                control: root.ui.namePlate

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.starSize
                    height: width
                    control: root.ui._goods_img
                }
                Label { width: Math.min(implicitWidth, 6 * size); control: root.ui._name; bold: true; color: Theme.ink }
                Label { control: root.ui.lv; bold: true; color: Theme.blue.bottom }
            }
            Widget {
                x: -width / 2
                y: namePlate.y + namePlate.height + Theme.line
                width: root.timeBarWidth + 2 * Theme.boldLine
                height: Theme.barHeight
                control: root.ui.timePlate

                Pill { anchors.fill: parent; color: Theme.ink }
                Pill {
                    id: bar
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.boldLine
                    width: Math.round(root.ui._value?.value ?? 0)
                    height: parent.height - 2 * Theme.boldLine
                    visible: width >= height
                    color: Theme.countdown.top
                    bottomColor: Theme.countdown.bottom
                }
                // A short bar shrinks to a dot inside the round end.
                Pill {
                    anchors.verticalCenter: parent.verticalCenter
                    x: bar.x
                    width: bar.width
                    height: Math.min(bar.height, 2 * width)
                    visible: !bar.visible
                    radius: Math.min(width, height) / 2
                    color: Theme.countdown.top
                    bottomColor: Theme.countdown.bottom
                }
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.smallGap / 2

                    Label { control: root.ui._action }
                    Label { control: root.ui._time }
                }
            }
            Widget {
                x: 2.6 * root.metre
                y: -5 * root.metre
                control: root.ui.警告_缺店长_无生产

                Badge { anchors.centerIn: parent; width: 56; height: width; text: "!" }
            }
            TapArea {
                id: bubble
                x: -width / 2
                y: -2 * root.metre - height
                width: root.bubbleSize
                height: width
                scale: pressed ? 0.92 : 1
                control: root.ui.collect

                // The tail, a right-angled point of the icon font's arrow, whose tip lies at five eighths of its
                // height: drawn with the markers' texts, as the bubble is with their bars.
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height + 0.4 * Theme.starSize - 0.625 * size
                    size: 3 * Theme.starSize
                    text: "arrow_drop_down"
                    color: Theme.accent
                }
                Pill {
                    anchors.fill: parent
                    color: "white"
                    borderColor: Theme.accent
                    borderWidth: 1.5 * Theme.boldLine
                }
                Picture { anchors.centerIn: parent; width: 0.7 * bubble.width; height: width; control: root.ui._act_img }
            }
        }
    }
}
