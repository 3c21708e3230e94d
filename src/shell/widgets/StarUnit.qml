pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

Widget {
    id: root

    // Large stars that take taps.
    property bool choosable: false
    property real size: choosable ? Theme.tapSize : Theme.starSize

    implicitWidth: stars.implicitWidth
    implicitHeight: size

    Strip {
        id: stars
        control: root.ui.choices
        columns: count
        spacing: 0
        delegate: ListRow {
            id: star
            implicitWidth: root.size
            implicitHeight: root.size

            Picture {
                control: star.ui.image
                anchors.fill: parent
                anchors.margins: root.choosable ? Theme.margin : 0
                opacity: control?.color?.a ?? 1
            }
            TapArea { control: star.ui.button; anchors.fill: parent; enabled: root.choosable }
        }
    }
}
