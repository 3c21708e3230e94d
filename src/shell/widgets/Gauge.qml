import QtQuick
import Dawnport.Engine

// What the templates of the three bar widgets share.
Widget {
    property alias fill: bar.control
    property alias caption: bar.caption
    property alias tone: bar.tone
    property alias trough: bar.trough
    property alias size: bar.size

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight

    Bar { id: bar; anchors.fill: parent }
}
