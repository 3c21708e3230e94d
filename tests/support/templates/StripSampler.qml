import QtQuick
import Dawnport.Engine
import Dawnport.Screens

Panel {
    id: root

    title: "条目"

    Strip {
        control: root.ui.rows
        width: parent.width
        columns: 3
        delegate: ListRow {
            id: row
            width: Theme.tileSize * 2
            height: Theme.tileSize

            Tile { id: tile; control: row.ui.picture }
            Label { control: row.ui.name; anchors.left: tile.right; anchors.right: parent.right; height: parent.height }
        }
    }
}
