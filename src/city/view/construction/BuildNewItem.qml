pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

ListRow {
    id: root

    component Need: RowLayout {
        id: need

        property alias picture: icon.control
        property alias count: amount.control

        spacing: Theme.boldLine

        Picture { id: icon; implicitWidth: Theme.iconSize; implicitHeight: Theme.iconSize }
        Label { id: amount; mayShrink: true; Layout.fillWidth: true }
    }

    TapArea {
        id: tap
        control: root.ui.button
        anchors.fill: parent
        anchors.margins: Theme.boldLine

        Card { anchors.fill: parent; opacity: tap.pressed ? 0.6 : 1 }
    }
    ColumnLayout {
        id: face
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * x
        spacing: Theme.buttonLip

        Label {
            control: root.ui._BuildName
            size: Theme.fontName
            bold: true
            mayShrink: true
            Layout.fillWidth: true
            Layout.rightMargin: question.width
        }
        Tile { id: tile; control: root.ui._Image; Layout.alignment: Qt.AlignHCenter }
        Label { control: root.ui._Money; bold: true; color: Theme.money; align: Text.AlignHCenter; mayShrink: true; Layout.fillWidth: true }
        GridLayout {
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.smallGap
            Layout.fillWidth: true

            Need { picture: root.ui._NeedImg0; count: root.ui._NeedNum0; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Need { picture: root.ui._NeedImg1; count: root.ui._NeedNum1; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Need { picture: root.ui._NeedImg2; count: root.ui._NeedNum2; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Need { picture: root.ui._NeedImg3; count: root.ui._NeedNum3; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
    SmallButton {
        id: question
        control: root.ui._问号按钮
        anchors { right: parent.right; top: parent.top; margins: Theme.smallGap }
        implicitWidth: implicitHeight
        radius: height / 2
        text: "?"
    }
    Widget {
        control: root.ui.LockObj
        x: face.x + tile.x
        y: face.y + tile.y
        width: tile.width
        height: tile.height

        Rounded { anchors.fill: parent; radius: Theme.fieldRadius; color: Theme.veil }
        Column {
            anchors.centerIn: parent

            Icon { text: "lock"; size: Theme.fontHero; color: Theme.accent; anchors.horizontalCenter: parent.horizontalCenter }
            Label { control: root.ui.解锁等级; size: Theme.fontName; bold: true; color: Theme.highlight; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
