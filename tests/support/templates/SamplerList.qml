import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    Rows {
        control: root.ui.rows
        anchors.fill: parent
        emptyText: "暂无内容"
        delegate: ListRow {
            id: row
            height: Theme.cardHeight

            Card { anchors.fill: parent }
            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.padding

                Tile { control: row.ui.picture }
                Label { control: row.ui.name; size: Theme.fontName; bold: true; Layout.fillWidth: true }
                Button { control: row.ui.pick; text: "选择"; tone: Theme.green }
            }
        }
    }
}
