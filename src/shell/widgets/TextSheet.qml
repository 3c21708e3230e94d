import QtQuick
import Dawnport.Engine

// A text of any length, to be read in a well that scrolls.
Well {
    property alias control: label.control
    property alias text: label.text

    Scroll {
        id: scroll
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: label.height

        Label { id: label; width: scroll.width - Theme.gap; size: Theme.fontButton; wrap: true }
    }
}
