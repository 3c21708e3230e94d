pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

ListRow {
    id: root

    implicitHeight: face.height + 2 * Theme.smallGap

    TapArea {
        id: tap
        control: root.ui.button
        anchors.fill: parent

        Card { anchors.fill: parent; opacity: tap.pressed ? 0.6 : 1 }
    }
    Column {
        id: face
        x: Theme.smallGap
        y: Theme.smallGap
        width: root.width - 2 * x
        spacing: Theme.boldLine

        Tile { control: root.ui._产品图片; width: parent.width; height: Theme.tapSize }
        Label {
            control: root.ui._产品名称
            width: parent.width
            align: Text.AlignHCenter
            bold: true
            mayShrink: true
        }
        // Only a research row shows them, so they are made when they are shown. An empty loader takes no room.
        Loader {
            active: root.ui._startUnit.active
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: StarUnit { control: root.ui._startUnit; size: Theme.fontBody }
        }
        Loader {
            active: root.ui._bar.active
            width: parent.width
            height: active ? Theme.padding : 0
            sourceComponent: BarUnit { control: root.ui._bar }
        }
    }
}
