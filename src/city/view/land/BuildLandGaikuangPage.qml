import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    // A section of the page: a picture, the plot's number and its figures, and what can be done with it.
    component Section: Card {
        id: section

        property alias emoji: tile.emoji
        property alias heading: heading.text
        property alias number: number.control
        default property alias figures: facts.data

        Layout.fillWidth: true
        implicitHeight: head.implicitHeight + 2 * Theme.padding

        RowLayout {
            id: head
            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * Theme.padding
            spacing: Theme.margin

            Tile { id: tile; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                id: facts
                spacing: Theme.boldLine
                Layout.fillWidth: true

                Label { id: heading; color: Theme.label; Layout.fillWidth: true }
                Label { id: number; size: Theme.fontTitle; bold: true; color: Theme.highlight; Layout.fillWidth: true }
            }
        }
    }

    implicitHeight: layout.implicitHeight

    ColumnLayout {
        id: layout
        width: root.width
        spacing: Theme.gap

        Section {
            emoji: "📜"
            heading: "租赁地块"
            number: root.ui.地块编号租

            Figure { control: root.ui.当前租约; caption: "当前租约"; Layout.fillWidth: true }
            Figure { control: root.ui.租金; caption: "租金"; color: Theme.money; Layout.fillWidth: true }
        }
        Well {
            visible: root.ui.租地?.active ?? false
            Layout.fillWidth: true
            implicitHeight: leasing.implicitHeight + 2 * Theme.padding

            ColumnLayout {
                id: leasing
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.margin

                    Label { text: "租期(天)"; color: Theme.label }
                    InputUnit { control: root.ui.输入框; Layout.fillWidth: true }
                }
                RowLayout {
                    spacing: Theme.margin

                    Button { control: root.ui.退租; text: "退租"; tone: Theme.red; Layout.preferredWidth: 300 }
                    Button { control: root.ui.租地; text: "租地"; tone: Theme.gold; Layout.fillWidth: true }
                }
            }
        }
        Section {
            emoji: "🏗️"
            heading: "出售地块"
            number: root.ui.地块编号

            Label {
                visible: !(root.ui.买地?.active ?? true)
                text: "暂无可购买的地块"
                color: Theme.hint
                Layout.fillWidth: true
            }
            RowLayout {
                visible: root.ui.买地?.active ?? false
                spacing: Theme.margin
                Layout.fillWidth: true

                Figure { control: root.ui.买地价格; caption: "价格"; color: Theme.money; size: Theme.fontName; bold: true; Layout.fillWidth: true }
                Button { control: root.ui.买地; text: "买地"; tone: Theme.gold; Layout.preferredWidth: 300 }
            }
        }
    }
}
