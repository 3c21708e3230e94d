pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

ListRow {
    id: root

    height: Theme.cardHeight

    Card { anchors.fill: parent }
    Tile {
        id: tile
        control: root.ui._image
        x: Theme.padding
        y: Theme.gap

        TapArea { control: root.ui.imageButton; anchors.fill: parent }
    }
    VProgressBar {
        control: root.ui.生产熟练度
        anchors { left: tile.left; right: tile.right; top: tile.bottom; topMargin: Theme.buttonLip }
        height: Theme.padding
    }
    RowLayout {
        id: heading
        anchors { left: tile.right; right: produce.left; top: tile.top; leftMargin: Theme.padding; rightMargin: Theme.padding }
        spacing: Theme.smallGap

        Label { control: root.ui._title; size: Theme.fontName; bold: true }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.checkSize

            StarUnit { control: root.ui._Star; anchors.verticalCenter: parent.verticalCenter }
            Widget {
                control: root.ui.需要科研
                width: research.width + Theme.margin
                height: parent.height

                Rounded { anchors.fill: parent; radius: height / 2; color: Theme.well }
                Label { id: research; anchors.centerIn: parent; text: "需要科研"; bold: true; color: Theme.warning }
            }
        }
        SmallButton { control: root.ui.科研按钮; text: "科研"; radius: height / 2 }
        SmallButton { control: root.ui._问号按钮; text: "?"; radius: height / 2; implicitWidth: implicitHeight }
    }
    Strip {
        id: lines
        control: root.ui._description
        anchors { left: heading.left; right: heading.right; top: heading.bottom; topMargin: Theme.buttonLip }
        columns: 2
        spacing: Theme.boldLine
        delegate: Label {
            required property Control row
            control: row
            width: lines.cellWidth
            color: Theme.label
            mayShrink: true
        }
    }
    Button {
        id: produce
        control: root.ui._设置
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        width: Theme.tileSize
        text: "生产"
        tone: Theme.green
    }
}
