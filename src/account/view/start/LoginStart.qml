import QtQuick
import Dawnport.Engine

GameScene {
    id: root

    readonly property int side: 84

    StartScenery { id: scenery; anchors.fill: parent }

    // The room between the island and the bar. A box that needs more grows upwards.
    Item {
        id: room

        function place(box: Item): real { return Math.min((height - box.height) / 2, height - box.height) }

        x: root.side
        y: scenery.islandBottom
        width: parent.width - 2 * root.side
        height: progress.y - 2 * Theme.padding - y

        LoginBox { id: box; control: root.ui._初次登录; y: room.place(box); width: parent.width }
        AutoLogin { id: card; control: root.ui._再次登录; y: room.place(card); width: parent.width }
    }

    BarUnit {
        id: progress
        control: root.ui.bu
        x: root.side
        y: parent.height - height - 2 * Theme.padding
        width: room.width
        tone: Theme.gold
        trough: Theme.inset
    }
}
