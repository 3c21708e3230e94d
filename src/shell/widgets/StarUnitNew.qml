pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

Widget {
    id: root

    property int size: Theme.starSize

    implicitWidth: stars.implicitWidth
    implicitHeight: stars.implicitHeight

    Strip {
        id: stars
        control: root.ui.imgs
        columns: count
        spacing: 0
        delegate: Icon {
            required property Control row
            control: row
            text: "star"
            size: root.size
        }
    }
}
