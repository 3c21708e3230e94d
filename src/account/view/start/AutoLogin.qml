import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

StartBox {
    id: root

    RowLayout {
        spacing: Theme.margin

        Tile { control: root.ui._image }
        ColumnLayout {
            spacing: 0

            Label { text: "欢迎回来"; color: Theme.label }
            Label { control: root.ui._name; size: Theme.fontTitle; bold: true; mayElide: true; Layout.fillWidth: true }
        }
    }
    RowLayout {
        spacing: Theme.padding

        Button { control: root.ui._切换账号; text: "切换账号"; tone: Theme.secondary; Layout.preferredWidth: 260 }
        Button { control: root.ui._登录; text: "登录游戏"; tone: Theme.gold; Layout.fillWidth: true }
    }
}
