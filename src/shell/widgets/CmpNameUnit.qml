import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

ListRow {
    id: root

    height: Theme.tapSize

    TapArea {
        control: root.ui.button
        anchors.fill: parent

        Card { anchors.fill: parent }
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: Theme.padding

            Tile { control: root.ui._logo; Layout.fillHeight: true; Layout.preferredWidth: height }
            Label { control: root.ui._name; size: Theme.fontName; bold: true; mayElide: true; Layout.fillWidth: true }
            Icon { text: "chevron_right"; color: Theme.hint }
        }
    }
}
