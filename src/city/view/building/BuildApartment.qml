import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    implicitHeight: column.implicitHeight + 2 * Theme.padding

    Card { anchors.fill: parent; tone: Theme.runningCard }
    ColumnLayout {
        id: column
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.margin

            Tile { emoji: "🏢" }
            GridLayout {
                columns: 2
                rowSpacing: 0
                columnSpacing: Theme.margin
                Layout.fillWidth: true

                Figure { control: root.ui.入住率; caption: "入住率:"; color: Theme.highlight; size: Theme.fontButton; bold: true; Layout.columnSpan: 2; Layout.fillWidth: true }
                Figure { control: root.ui.租金; caption: "租金:"; color: Theme.money; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Figure { control: root.ui.工资; caption: "工资:"; color: Theme.sell; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Figure { control: root.ui.利润; caption: "每小时利润:"; color: Theme.good; size: Theme.fontButton; bold: true; Layout.columnSpan: 2; Layout.fillWidth: true }
            }
        }
        RowLayout {
            spacing: Theme.margin

            VProgressBar { control: root.ui.进度条; Layout.fillWidth: true }
            Button { control: root.ui.开始; text: "开始出租"; tone: Theme.gold }
            Button { control: root.ui.停止; text: "停止出租"; tone: Theme.red }
        }
    }
}
