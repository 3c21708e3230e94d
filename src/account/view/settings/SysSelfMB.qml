import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    // A switch over a building that shows what it does. The children appear on the picture while it is on.
    component Option: Card {
        property alias control: toggle.control
        property alias title: row.title
        property alias hint: row.hint
        property alias emoji: row.emoji
        property alias building: picture.path
        default property alias sample: effect.data

        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.gap

            SettingRow { id: row; Toggle { id: toggle } }
            Tile {
                id: picture
                fill: 0.94
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item { id: effect; anchors.fill: parent; anchors.margins: Theme.padding; visible: toggle.on }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Option {
            control: root.ui.建筑改名框
            title: "建筑改名框"
            hint: "在建筑概况中显示改名输入框"
            emoji: "✏️"
            building: "Images/lumo/building/farm-lvl1"

            Well {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: sampleName.width + 2 * Theme.margin
                height: sampleName.height + Theme.gap

                Row {
                    id: sampleName
                    anchors.centerIn: parent
                    spacing: Theme.smallGap

                    Icon { anchors.verticalCenter: parent.verticalCenter; text: "edit"; size: Theme.fontButton; color: Theme.blue.top }
                    Label { text: "阳光牧场" }
                }
            }
        }
        Option {
            control: root.ui.建筑提示图标
            title: "建筑提示图标"
            hint: "在地图上标出缺少店长或厂长的建筑"
            emoji: "⚠️"
            building: "Images/lumo/building/food-plant"

            Badge { x: parent.width / 2 + Theme.buttonHeight; width: 72; height: width; text: "!" }
        }
    }
}
