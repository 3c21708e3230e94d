import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    title: "创建公司"
    bodyHeight: form.implicitHeight

    ColumnLayout {
        id: form
        width: parent.width
        spacing: Theme.gap

        Label { text: "公司图标"; color: Theme.label }

        // The list and the chosen logo take turns in one well, so nothing moves under the player's finger.
        Well {
            implicitHeight: logos.implicitHeight + 2 * Theme.padding
            Layout.fillWidth: true

            Strip {
                id: logos
                control: root.ui.logo选择列表
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
                columns: 6
                delegate: LogoItem { width: parent?.cellWidth ?? 0; height: width }
            }
            TapArea {
                control: root.ui._重选Logo
                anchors.fill: parent

                Column {
                    anchors.centerIn: parent
                    spacing: 2 * Theme.margin

                    Tile {
                        control: root.ui._logo
                        width: 2 * Theme.tileSize
                        height: width
                        radius: 2 * Theme.windowRadius
                        fill: 0.66
                        borderColor: Theme.accent
                        borderWidth: 2 * Theme.boldLine
                    }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "点击重新选择"; color: Theme.link }
                }
            }
        }

        Label { text: "公司名称"; color: Theme.label }
        RowLayout {
            spacing: Theme.gap

            Field { control: root.ui._公司名称; icon: "business"; placeholder: "给公司起个名字"; Layout.fillWidth: true }
            Button { control: root.ui._随机名字; text: "随机"; icon: "casino" }
        }
        Button { control: root.ui._创建按钮; text: "创建公司"; tone: Theme.gold; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
    }
}
