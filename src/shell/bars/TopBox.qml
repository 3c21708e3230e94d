import QtQuick
import Dawnport.Engine

Widget {
    id: root

    implicitWidth: buttons.width
    implicitHeight: buttons.height

    Widget { control: root.ui.wordMap }
    // Drawn as one picture, as the bars are: see Still. The badges and shadows reach past the buttons.
    Still {
        width: buttons.width
        height: buttons.height
        spill: Theme.smallGap

        Row {
            id: buttons
            spacing: Theme.tapSize - Theme.buttonHeight

            Button {
                control: root.ui.一键收取
                width: 256
                radius: height / 2
                tone: Theme.gold

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.smallGap

                    Tile { width: 64; height: width; radius: width / 2; emoji: "💰" }
                    Label { height: parent.height; text: "一键收取"; size: Theme.fontButton; bold: true; color: Theme.gold.text }
                }
            }
            TopTile { control: root.ui.任务; emoji: "📋"; text: "任务" }
            TopTile { control: root.ui.奖励; emoji: "🎁"; text: "奖励" }
            TopTile { control: root.ui.成就; emoji: "🏆"; text: "成就" }
            TopTile { control: root.ui.公告; emoji: "📢"; text: "公告" }
            TopTile {
                control: root.ui.邮件
                emoji: "📬"
                text: "邮件"

                Badge { control: root.ui.邮件_新; x: parent.width - width + Theme.buttonLip; y: -Theme.buttonLip }
            }
            TopTile {
                control: root.ui.地图
                emoji: "🗺️"
                text: "地图"

                Badge {
                    control: root.ui.shipBadge
                    caption: root.ui.地图_text
                    x: parent.width - width + Theme.smallGap
                    y: -Theme.smallGap
                    color: Theme.blue.bottom
                }
            }
            TopTile { control: root.ui.地图关闭; emoji: "🏙️"; text: "返回" }
        }
    }
}
