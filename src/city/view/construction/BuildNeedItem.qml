import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

ListRow {
    id: root

    implicitHeight: Theme.tapSize

    Card { anchors.fill: parent; anchors.bottomMargin: Theme.buttonLip }
    RowLayout {
        anchors { fill: parent; bottomMargin: Theme.buttonLip; leftMargin: Theme.smallGap; rightMargin: Theme.padding }
        spacing: Theme.padding

        Tile { control: root.ui._image; implicitWidth: Theme.buttonHeight; implicitHeight: Theme.buttonHeight }
        Label { control: root.ui.名称; bold: true; mayShrink: true; Layout.fillWidth: true; Layout.preferredWidth: 3 }
        Figure { control: root.ui.库存; caption: "库存:"; Layout.fillWidth: true; Layout.preferredWidth: 2 }
        Figure { control: root.ui.缺少; caption: "缺:"; spread: true; Layout.fillWidth: true; Layout.preferredWidth: 3 }
    }
}
