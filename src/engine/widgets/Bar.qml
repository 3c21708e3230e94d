import QtQuick
import Dawnport.Engine

// A gauge, with an optional Text control as its `caption`.
Widget {
    id: root

    property Tone tone: Theme.green
    property alias trough: trough.color
    property alias caption: label.control
    property alias size: label.size
    readonly property real padding: Math.min(Theme.boldLine, height / 8)
    // In whole units, so that a slow timer does not have the screen drawn in every frame.
    readonly property int length: (width - 2 * padding) * ((control as BarControl)?.fill ?? 0)

    implicitWidth: 6 * Theme.barHeight
    implicitHeight: Theme.barHeight

    Rounded {
        id: trough
        anchors.fill: parent
        radius: height / 2
        color: Theme.well

        Rounded {
            anchors.verticalCenter: parent.verticalCenter
            x: root.padding
            width: root.length
            // A short fill shrinks to a dot inside the round end.
            height: Math.min(parent.height - 2 * root.padding, width * 2)
            radius: Math.min(width, height) / 2
            color: root.tone.top
            bottomColor: root.tone.bottom
        }
    }
    OutlinedLabel {
        id: label
        anchors.fill: parent
        align: Text.AlignHCenter
        bold: true
        outline: Theme.well
    }
}
