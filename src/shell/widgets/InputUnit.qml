import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    component Shortcut: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        tone: Theme.secondary
        size: Theme.fontBody
    }

    implicitWidth: 4 * Theme.tapSize
    implicitHeight: Theme.fieldHeight + (shortcuts.visibleChildren.length > 0 ? Theme.gap + Theme.buttonHeight : 0)

    RowLayout {
        width: root.width
        spacing: Theme.smallGap

        Button { control: root.ui._减少; icon: "remove" }
        Field { control: root.ui.inputField; numeric: true; maximumLength: 16; Layout.fillWidth: true }
        Button { control: root.ui._增加; icon: "add" }
    }
    RowLayout {
        id: shortcuts
        y: Theme.fieldHeight + Theme.gap
        width: root.width
        spacing: Theme.smallGap

        Shortcut { control: root.ui._减1小时; text: "-1小时" }
        Shortcut { control: root.ui._加1小时; text: "+1小时" }
        Shortcut { control: root.ui.半小时; text: "半小时" }
        Shortcut { control: root.ui.一小时; text: "1小时" }
        Shortcut { control: root.ui._2小时; text: "2小时" }
        Shortcut { control: root.ui._4小时; text: "4小时" }
        Shortcut { control: root.ui._24小时; text: "24小时" }
        Shortcut { control: root.ui._全部; text: "全部" }
    }
}
