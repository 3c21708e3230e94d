import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: Theme.cardHeight + Theme.buttonHeight + 3 * Theme.padding

    Card { anchors.fill: parent }
    Tile {
        id: picture
        control: root.ui.建筑图片
        x: Theme.padding
        y: Theme.padding
        width: Theme.cardHeight - Theme.padding
        height: width
        fill: 0.9

        Rounded {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -Theme.smallGap
            width: level.implicitWidth + 2 * Theme.padding
            height: Theme.plateHeight
            radius: height / 2
            color: Theme.ink
            borderColor: Theme.accent
            borderWidth: Theme.line

            Label { id: level; control: root.ui.Lv; anchors.centerIn: parent; bold: true; color: Theme.accent }
        }
    }
    ColumnLayout {
        x: picture.x + picture.width + Theme.margin
        y: Theme.padding
        width: root.width - x - Theme.padding
        height: picture.height
        spacing: 0

        Figure { control: root.ui.工资; caption: "工资:"; color: Theme.money; size: Theme.fontButton; bold: true; Layout.fillWidth: true; Layout.fillHeight: true }
        Figure { control: root.ui.工人; caption: "工人:"; size: Theme.fontButton; Layout.fillWidth: true; Layout.fillHeight: true }
        Figure { control: root.ui.管理人员; caption: "管理人员:"; size: Theme.fontButton; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    RowLayout {
        x: Theme.padding
        y: picture.y + picture.height + Theme.padding
        width: root.width - 2 * Theme.padding
        spacing: Theme.smallGap

        Button { control: root.ui.升级; text: "升级"; tone: Theme.gold; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { control: root.ui.移动; text: "移动"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { control: root.ui.拆除; text: "拆除"; tone: Theme.red; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { control: root.ui.问号; icon: "help"; tone: Theme.secondary }
    }
}
