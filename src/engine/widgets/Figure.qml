import QtQuick
import Dawnport.Engine

// A grey caption with its value: "库存: 1,200". The control is the value.
Item {
    id: root

    property string caption
    property alias captionColor: name.color
    property alias control: value.control
    property alias text: value.text
    property alias color: value.color
    property alias size: value.size
    property alias bold: value.bold
    // Puts the value at the right edge, as in a statement.
    property bool spread: false

    visible: value.control?.active ?? true
    implicitWidth: value.x + value.implicitWidth
    implicitHeight: value.implicitHeight

    Label {
        id: name
        height: root.height
        text: root.caption
        color: Theme.label
    }
    Label {
        id: value
        x: name.width + Theme.smallGap
        width: root.width - x
        height: root.height
        align: root.spread ? Text.AlignRight : Text.AlignLeft
        mayShrink: true
    }
}
