import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    component Fact: Widget {
        id: fact

        property alias caption: name.text
        property alias emoji: tile.emoji
        property alias color: value.color

        implicitHeight: 132
        Layout.fillWidth: true

        Card {
            anchors.fill: parent

            Tile { id: tile; x: Theme.padding; anchors.verticalCenter: parent.verticalCenter; width: Theme.tabHeight; height: width }
            Column {
                x: tile.width + 2 * Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.padding
                spacing: -Theme.boldLine

                Label { id: name; color: Theme.label }
                Label { id: value; control: fact.ui.信息; width: parent.width; size: Theme.fontName; bold: true; mayShrink: true }
            }
        }
    }

    title: "公司名片"
    bodyHeight: body.implicitHeight

    ColumnLayout {
        id: body
        width: parent.width
        spacing: Theme.gap

        Card {
            tone: Theme.bar
            implicitHeight: 264
            Layout.fillWidth: true

            Tile {
                id: logo
                control: root.ui.Image
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: width
                borderColor: Theme.accent
                borderWidth: Theme.boldLine
            }
            ColumnLayout {
                x: logo.width + 2 * Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.margin
                spacing: Theme.boldLine

                Label { control: root.ui.公司名称; size: Theme.fontTitle + Theme.buttonLip; bold: true; mayShrink: true; mayElide: true; Layout.fillWidth: true }
                Label { control: root.ui.公司规模; size: Theme.fontButton; bold: true; color: Theme.accent }
                RowLayout {
                    visible: root.ui.数字ID?.active ?? false
                    spacing: Theme.margin

                    Figure { control: root.ui.数字ID; caption: "ID"; captionColor: Theme.labelOnBar }
                    Label { control: root.ui.Tap昵称; color: Theme.labelOnBar; mayElide: true; Layout.fillWidth: true }
                }
            }
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Fact { control: root.ui.公司价值; caption: "公司价值"; emoji: "💎"; color: Theme.money; Layout.columnSpan: 2 }
            Fact { control: root.ui.建筑价值; caption: "建筑价值"; emoji: "🏭"; color: Theme.highlight }
            Fact { control: root.ui.专利价值; caption: "专利价值"; emoji: "💡"; color: Theme.highlight }
            Fact { control: root.ui.银行存款; caption: "银行存款"; emoji: "🏦"; color: Theme.highlight }
            Fact { control: root.ui.管理费用; caption: "管理费用"; emoji: "🧾"; color: Theme.sell }
            Fact { control: root.ui.工人; caption: "工人"; emoji: "👷" }
            Fact { control: root.ui.管理人员; caption: "管理人员"; emoji: "👔" }
            Fact { control: root.ui.注册时间; caption: "注册时间"; emoji: "🎂"; color: Theme.link }
            Fact { control: root.ui.最后上线; caption: "最后上线"; emoji: "⏰"; color: Theme.link }
        }
        Widget {
            control: root.ui.renameRow
            implicitHeight: rename.implicitHeight
            Layout.fillWidth: true

            GridLayout {
                id: rename
                width: parent.width
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.smallGap

                Field { control: root.ui.名字输入框; placeholder: "新的公司名称"; icon: "edit"; Layout.fillWidth: true }
                Button { control: root.ui.改名按钮; text: "改名"; tone: Theme.gold; Layout.preferredWidth: 240 }
                Label { text: "名称为 3 至 10 个字,每次改名花费 200 金币"; color: Theme.hint; Layout.columnSpan: 2; Layout.alignment: Qt.AlignHCenter }
            }
        }
        RowLayout {
            visible: root.ui.拉黑?.active ?? false
            spacing: Theme.gap

            Button { control: root.ui.私聊; text: "私聊"; icon: "chat"; Layout.fillWidth: true }
            Button { control: root.ui.发送合同; text: "发送合同"; Layout.fillWidth: true }
            Button { control: root.ui.举报; text: "举报"; icon: "flag"; tone: Theme.secondary; Layout.fillWidth: true }
            Button { control: root.ui.拉黑; text: "拉黑"; icon: "block"; tone: Theme.red; Layout.fillWidth: true }
        }
    }
}
