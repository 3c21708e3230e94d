import QtQuick
import Dawnport.Engine

Widget {
    id: root

    anchors.fill: parent

    Widget {
        control: root.ui.rect
        anchors.centerIn: parent
        width: message.width + 4 * Theme.margin
        height: message.height + 2 * Theme.padding

        Widget {
            control: root.ui.bg
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.windowRadius
                color: Theme.toast
                border.color: Theme.accent
                border.width: Theme.line
            }
        }
        Label {
            id: message
            control: root.ui.text
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Theme.windowWidth - 6 * Theme.margin)
            wrap: true
            align: Text.AlignHCenter
            size: Theme.fontName
            bold: true
            outline: Theme.ink
        }
    }
}
