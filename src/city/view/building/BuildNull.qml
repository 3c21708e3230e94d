import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: Theme.cardHeight

    Card { anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.margin

        Tile { emoji: "💤" }
        ColumnLayout {
            spacing: Theme.buttonLip
            Layout.fillWidth: true

            Label { text: "建筑空闲中"; size: Theme.fontName; bold: true; color: Theme.highlight }
            Label { text: "到详情页安排它的工作"; color: Theme.label; mayShrink: true; Layout.fillWidth: true }
        }
        Button { control: root.ui.去设置; text: "去设置"; tone: Theme.green }
    }
}
