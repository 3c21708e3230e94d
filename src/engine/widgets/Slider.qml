import QtQuick
import Dawnport.Engine

Widget {
    id: root

    readonly property SliderControl slider: control as SliderControl
    readonly property real travel: width - knob.width

    implicitWidth: 4 * Theme.tapSize
    implicitHeight: Theme.buttonHeight

    Well {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Theme.margin

        Rounded {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: height / 2
            color: Theme.blue.top
            bottomColor: Theme.blue.bottom
        }
    }
    Card {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: root.travel * (root.slider?.fill ?? 0)
        width: Theme.checkSize + Theme.smallGap
        height: width
        radius: width / 2
        tone: Theme.gold
    }
    MouseArea {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Theme.tapSize
        preventStealing: true
        onPressed: mouse => root.slider?.drag((mouse.x - knob.width / 2) / root.travel)
        onPositionChanged: mouse => root.slider?.drag((mouse.x - knob.width / 2) / root.travel)
    }
}
