pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

Panel {
    id: root

    title: "请选择"
    bodyHeight: choices.height

    Strip {
        id: choices
        control: root.ui.items
        width: parent.width
        spacing: Theme.margin
        delegate: Button {
            required property Control row
            control: row
            width: choices.width
            height: Theme.tapSize
            size: Theme.fontName
        }
    }
}
