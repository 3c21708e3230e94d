import QtQuick
import Dawnport.Engine

Panel {
    id: root

    title: "收支明细"
    bodyHeight: details.implicitHeight + 2 * paper.padding

    // A receipt, in ink on paper.
    Card {
        id: paper

        readonly property int padding: 2 * Theme.padding

        anchors.fill: parent
        tone: Theme.tile

        Rounded {
            id: seal
            x: paper.padding
            y: paper.padding
            width: Theme.tileSize
            height: width
            radius: width / 2
            color: Theme.text
            borderColor: Theme.accent
            borderWidth: Theme.boldLine

            Picture { control: root.ui.picture; anchors.fill: parent; anchors.margins: Theme.fontBody }
        }
        Scroll {
            id: scroll
            anchors.fill: parent
            anchors.margins: paper.padding
            anchors.leftMargin: seal.x + seal.width + paper.padding
            contentHeight: details.height

            Label { id: details; control: root.ui._log; width: scroll.width; wrap: true; size: Theme.fontButton; color: Theme.tile.text }
        }
    }
}
