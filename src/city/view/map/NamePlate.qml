import QtQuick
import Dawnport.Engine

// A pill around a row of items, centred on its parent's origin.
Widget {
    property alias color: pill.color
    default property alias content: row.data

    x: -width / 2
    width: row.width + 2 * Theme.padding
    height: Theme.plateHeight

    Pill { id: pill; anchors.fill: parent; color: Theme.text }
    Row { id: row; anchors.centerIn: parent; spacing: Theme.smallGap / 2 }
}
