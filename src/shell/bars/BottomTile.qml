import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// A button of the bottom bar.
TapArea {
    id: root

    property alias emoji: picture.emoji
    property alias text: label.text

    Layout.fillWidth: true
    Layout.fillHeight: true

    Card {
        anchors.fill: parent
        radius: Theme.buttonRadius
        tone: root.pressed ? Theme.blue : Theme.barTile

        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.line
            width: 80
            height: width
            opacity: root.usable ? 1 : 0.75
        }
        Label {
            id: label
            control: root.ui.text1
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            bold: true
            color: root.usable ? Theme.text : Qt.alpha(Theme.labelOnBar, 0.75)
        }
        Icon {
            visible: !root.usable
            x: Theme.smallGap
            y: Theme.smallGap
            text: "lock"
            size: Theme.margin
            color: Qt.alpha(Theme.labelOnBar, 0.6)
        }
    }
}
