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

            Rounded {
                anchors.fill: parent
                radius: Theme.windowRadius
                color: Theme.toast
                borderColor: Theme.accent
                borderWidth: Theme.line
            }
        }
        OutlinedLabel {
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
