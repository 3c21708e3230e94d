import QtQuick
import Dawnport.Engine

ListRow {
    id: root

    property color priceColor
    property bool gauged
    property real quantityX

    height: 100

    Rectangle { anchors.fill: parent; color: root.control?.color ?? "transparent" }
    TapArea {
        id: tap
        control: root.ui.button
        anchors.fill: parent
        compact: true

        Rectangle { anchors.fill: parent; visible: tap.pressed; color: Theme.shadow }
    }
    Widget {
        id: gauge
        control: root.ui._value_img
        x: Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.gap
        height: root.height - 2 * Theme.smallGap
        opacity: root.gauged ? 1 : 0

        Rounded { anchors.fill: parent; radius: width / 2; color: Theme.well }
        Rounded {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * ((gauge.control as BarControl)?.fill ?? 0)
            radius: width / 2
            color: Theme.blue.top
        }
    }
    Item {
        x: gauge.x + gauge.width
        width: root.quantityX - x
        height: root.height

        Icon { control: root.ui.star1; anchors.centerIn: parent; text: "star"; size: Theme.fontName; color: Theme.accent }
        Icon { control: root.ui.star2; anchors.centerIn: parent; text: "star_border"; size: Theme.fontName; color: Theme.hint }
    }
    Label {
        control: root.ui._num
        x: root.quantityX
        width: price.x - x
        height: root.height
        size: Theme.fontButton
        mayShrink: true
    }
    Label {
        id: price
        control: root.ui._price
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        height: root.height
        size: Theme.fontName
        bold: true
        color: root.priceColor
    }
}
