import QtQuick
import Dawnport.Engine

// A dot on a button's corner that calls for attention, with an optional Text control as its `caption`.
Widget {
    id: root

    property alias caption: label.control
    property alias text: label.text
    property alias color: dot.color

    implicitHeight: label.implicitWidth > 0 ? Theme.iconSize : Theme.fontBody
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + Theme.margin)

    Rounded {
        id: dot
        anchors.fill: parent
        radius: height / 2
        color: Theme.badge
        borderColor: Theme.text
        borderWidth: Theme.line
    }
    Label { id: label; anchors.centerIn: parent; bold: true }
}
