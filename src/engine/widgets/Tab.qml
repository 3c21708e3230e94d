import QtQuick
import Dawnport.Engine

// One of a row of choices; the control's selected state marks it.
TapArea {
    id: root

    property alias text: label.text
    property alias caption: label.control
    property alias size: label.size
    readonly property Tone tone: !usable ? Theme.disabled : selected ? Theme.selectedTab : Theme.tab

    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.tabHeight
    caption: root.button?.caption ?? null

    Rounded {
        anchors.fill: parent
        radius: Theme.fieldRadius
        color: root.tone.top
        bottomColor: root.tone.bottom
        borderColor: root.tone.edge
        borderWidth: root.selected ? Theme.boldLine : 0
        opacity: root.pressed ? 0.8 : 1

        Label {
            id: label
            anchors.fill: parent
            align: Text.AlignHCenter
            size: Theme.fontButton
            bold: root.selected
            color: root.tone.text
        }
    }
}
