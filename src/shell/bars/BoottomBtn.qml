import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: Theme.bottomBarHeight

    // Drawn as one picture: see Still.
    Still {
        anchors.fill: parent
        spill: Theme.buttonLip

        BarPlate { anchors.fill: parent; anchors.bottomMargin: -radius }
        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            columns: 5
            columnSpacing: Theme.smallGap
            rowSpacing: Theme.smallGap

            BottomTile { control: root.ui.btn_company; emoji: "🏢"; text: "公司" }
            BottomTile { control: root.ui.btn_market; emoji: "🤝"; text: "交易所" }
            BottomTile { control: root.ui.btn_warehouse; emoji: "📦"; text: "仓库" }
            BottomTile { control: root.ui.btn_study; emoji: "🔬"; text: "科研" }
            BottomTile { control: root.ui.btn_mgr; emoji: "👩‍💼"; text: "员工" }
            BottomTile { control: root.ui.btn_bank; emoji: "🏦"; text: "银行" }
            BottomTile { control: root.ui.btn_stock; emoji: "📊"; text: "股市" }
            BottomTile { control: root.ui.btn_task; emoji: "📋"; text: "任务" }
            BottomTile { control: root.ui.btn_setting; emoji: "⚙️"; text: "设置" }
            BottomTile {
                control: root.ui.btn_chat
                emoji: "💬"
                text: "聊天"

                Badge {
                    control: root.ui.chatBadge
                    caption: root.ui.chatNum
                    x: parent.width - width + Theme.smallGap
                    y: -Theme.smallGap
                }
            }
        }
    }
    Widget { control: root.ui.GoodsShowTF; x: root.width / 2; y: -Theme.iconSize }
}
