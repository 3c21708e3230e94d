import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: Theme.cardHeight

    Card { anchors.fill: parent; tone: Theme.runningCard }
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.margin

        Tile { emoji: "🍜" }
        ColumnLayout {
            spacing: Theme.smallGap
            Layout.fillWidth: true

            Label { text: "餐厅营业中"; size: Theme.fontName; bold: true; color: Theme.highlight }
            VProgressBar { control: root.ui.时间进度条; Layout.fillWidth: true }
        }
    }
}
