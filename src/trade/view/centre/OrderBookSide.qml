import QtQuick
import Dawnport.Engine

// The heading and the ground of one side of the order book. Its rows scroll over it.
Rounded {
    id: root

    property alias title: name.text
    property Tone tone
    property alias emptyText: empty.text
    property alias isEmpty: empty.visible
    readonly property real headingHeight: 110
    readonly property real quantityX: 96

    radius: Theme.cardRadius
    color: Theme.table

    Item {
        id: band
        width: root.width
        height: 60
        clip: true

        // Its lower corners are cut off.
        Rounded { width: band.width; height: band.height + radius; radius: root.radius; color: root.tone.top; bottomColor: root.tone.bottom }
        Label { id: name; anchors.centerIn: parent; size: Theme.fontButton; bold: true }
    }
    Label {
        id: quantity
        x: root.quantityX
        y: band.height
        height: root.headingHeight - y
        text: "数量"
        color: Theme.label
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.baseline: quantity.baseline
        text: "价格"
        color: Theme.label
    }
    Label { id: empty; anchors.centerIn: parent; color: Theme.hint }
}
