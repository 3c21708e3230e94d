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
        // Only a research row shows its stars and bar, so they are made when they are shown, both together. An
        // empty repeater takes no room. Qt 6.4's Loader cannot make a bound component.
        Repeater {
            model: root.ui._startUnit?.active ? 1 : 0

            Column {
                width: face.width
                spacing: face.spacing

                StarUnit {
                    control: root.ui._startUnit
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Theme.fontBody
                }
                BarUnit { control: root.ui._bar; width: parent.width; height: Theme.padding }
            }
        }
    }
}
