import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// The rows stand edge to edge: show them in a FinList.
ListRow {
    id: root

    implicitHeight: 90

    Rounded {
        anchors.fill: parent
        radius: Theme.smallGap
        color: tap.pressed ? Theme.table : root.index % 2 ? Theme.window : "transparent"
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.smallGap
        spacing: Theme.gap

        Tile { control: root.ui.picture; implicitWidth: 68; implicitHeight: 68; radius: Theme.gap }
        Label { control: root.ui._date; color: Theme.hint }
        Label { control: root.ui._desc; mayElide: true; Layout.fillWidth: true }
        Label { control: root.ui._money; size: Theme.fontButton; bold: true; color: Theme.good }
        Icon { text: "chevron_right"; color: Theme.border; Layout.leftMargin: -Theme.smallGap }
    }
    TapArea { id: tap; control: root.control; anchors.fill: parent; compact: true }
}
