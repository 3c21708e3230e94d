import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

ListRow {
    id: root

    TapArea {
        id: tap
        control: root.ui.button
        anchors.fill: parent
        anchors.margins: Theme.boldLine

        Card { anchors.fill: parent; opacity: tap.pressed ? 0.6 : 1 }
    }
    ColumnLayout {
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * x
        spacing: Theme.buttonLip

        Label { control: root.ui.title; size: Theme.fontName; bold: true; align: Text.AlignHCenter; mayShrink: true; Layout.fillWidth: true }
        Tile { control: root.ui.img; Layout.alignment: Qt.AlignHCenter }
        Label { control: root.ui.lv; size: Theme.fontButton; bold: true; color: Theme.highlight; align: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
