import QtQuick
import Dawnport.Engine

// A raised button. Its caption is `text`, or the Text control given as `caption`; children go on its face.
TapArea {
    id: root

    property Tone tone: Theme.blue
    property alias text: label.text
    property alias caption: label.control
    property alias size: label.size
    property alias icon: symbol.text
    property real radius: Theme.buttonRadius
    readonly property Tone shownTone: usable ? tone : Theme.disabled
    default property alias content: face.data

    implicitWidth: Math.max(Theme.buttonHeight, words.width + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight
    caption: root.button?.caption ?? null

    Rounded {
        anchors.fill: parent
        anchors.topMargin: Theme.buttonLip
        radius: root.radius
        color: root.shownTone.edge
    }
    Rounded {
        id: face
        y: root.pressed ? Theme.buttonLip - Theme.line : 0
        width: root.width
        height: root.height - Theme.buttonLip
        radius: root.radius
        color: root.shownTone.top
        bottomColor: root.shownTone.bottom
        borderColor: Theme.accent
        borderWidth: root.selected ? Theme.boldLine : 0

        Rectangle {
            visible: root.usable && !root.selected
            x: root.radius * 0.8
            y: Theme.line
            width: parent.width - 2 * x
            height: Theme.line
            color: Theme.gloss
        }
        Row {
            id: words
            anchors.centerIn: parent
            spacing: Theme.smallGap / 2

            Icon {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                color: root.shownTone.text
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontButton
                bold: true
                align: Text.AlignHCenter
                color: root.shownTone.text
            }
        }
    }
}
