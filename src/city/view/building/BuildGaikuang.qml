import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    Scroll {
        anchors.fill: parent
        contentHeight: page.height

        // A positioner, not a layout: the status takes its height from its width.
        Column {
            id: page
            width: root.width
            spacing: Theme.gap

            Embed { control: root.ui.建筑介绍; width: page.width }
            Embed { control: root.ui.建筑状态显示; width: page.width }
            Widget {
                control: root.ui.租约
                width: page.width
                height: Theme.buttonHeight + 2 * Theme.smallGap

                Card { anchors.fill: parent }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.smallGap
                    spacing: Theme.smallGap

                    Picture { emoji: "📜"; implicitWidth: Theme.iconSize; implicitHeight: Theme.iconSize }
                    Figure { control: root.ui.租约提示; caption: "租约剩余:"; color: Theme.highlight; Layout.fillWidth: true }
                    Button { control: root.ui.租赁按钮; text: "续租"; tone: Theme.green }
                }
            }
            Widget {
                control: root.ui.改名框
                width: page.width
                height: Theme.fieldHeight

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.smallGap

                    Field { control: root.ui.改名输入框; placeholder: "建筑名称"; icon: "edit"; maximumLength: 16; Layout.fillWidth: true }
                    Button { control: root.ui.改名按钮; text: "改名" }
                    Button { control: root.ui.关闭按钮; icon: "close"; tone: Theme.secondary }
                }
            }
        }
    }
}
