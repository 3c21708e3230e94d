import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: Math.max(Theme.cardHeight, status.implicitHeight + 2 * Theme.padding)

    Widget {
        control: root.ui.box
        anchors.fill: parent

        Card { anchors.fill: parent; tone: Theme.runningCard }
        RowLayout {
            id: status
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.margin

            Tile { control: root.ui._image; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.gap

                    Label { control: root.ui._name; size: Theme.fontName; bold: true; color: Theme.highlight }
                    StarUnit { control: root.ui.StarUnit }
                    Item { Layout.fillWidth: true }
                }
                Label { control: root.ui._description; wrap: true; Layout.fillWidth: true }
                Label { control: root.ui._timestr; color: Theme.good; mayShrink: true; Layout.fillWidth: true }
                Check { control: root.ui.持续运营; mark: root.ui.持续运营_选择; text: "持续运营"; Layout.topMargin: Theme.smallGap }
            }
            Button { control: root.ui._取消按钮; text: "取消"; tone: Theme.red }
        }
    }
}
