import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    component Choice: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    title: "安排生产"
    bodyHeight: form.implicitHeight

    ColumnLayout {
        id: form
        width: parent.width
        spacing: Theme.margin

        Card {
            Layout.fillWidth: true
            implicitHeight: Theme.cardHeight

            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.margin

                Tile { control: root.ui._image }
                Label { control: root.ui._name; size: Theme.fontTitle; bold: true; Layout.fillWidth: true }
                Label { control: root.ui._description; color: Theme.label; Layout.rightMargin: Theme.margin }
            }
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.margin
            rowSpacing: Theme.smallGap

            Label { text: "数量"; color: Theme.label; Layout.alignment: Qt.AlignTop; Layout.preferredHeight: Theme.fieldHeight }
            InputUnit { control: root.ui._数量输入框; Layout.fillWidth: true }
            Label { text: "品质"; color: Theme.label }
            StarUnit { control: root.ui._五星控制器; choosable: true; Layout.alignment: Qt.AlignHCenter }
        }
        Well {
            Layout.fillWidth: true
            implicitHeight: estimate.height + 2 * Theme.margin

            Column {
                id: estimate
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.buttonLip

                Label { text: "所需原料"; color: Theme.label }
                Label { control: root.ui._need; width: parent.width; wrap: true; size: Theme.fontButton; bold: true }
                Rectangle { width: parent.width; height: Theme.line; color: Theme.cardBorder }
                Label { control: root.ui._info; width: parent.width; color: Theme.highlight }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.smallGap
            Layout.bottomMargin: Theme.margin
            spacing: Theme.tapSize

            Check { control: root.ui._自动重复; mark: root.ui._自动重复_选择; text: "持续生产" }
            Check { control: root.ui._自动进货; mark: root.ui._自动进货_选择; text: "自动进货" }
        }
        RowLayout {
            spacing: Theme.margin

            Choice { control: root.ui._取消; text: "取消"; tone: Theme.secondary }
            Choice { control: root.ui._一键采购; text: "一键采购" }
            Choice { control: root.ui._确定生产; text: "确定生产"; tone: Theme.gold }
        }
    }
}
