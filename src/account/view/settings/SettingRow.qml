import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// A setting's picture, name and explanation. Its children, the controls, follow on the right.
RowLayout {
    property alias emoji: tile.emoji
    property alias title: name.text
    property alias hint: explanation.text

    Layout.fillHeight: false
    spacing: Theme.padding

    Tile { id: tile; implicitWidth: Theme.tabHeight; implicitHeight: Theme.tabHeight }
    ColumnLayout {
        spacing: 0

        Label { id: name; size: Theme.fontButton; bold: true; Layout.fillWidth: true }
        Label { id: explanation; visible: text !== ""; color: Theme.hint }
    }
}
