pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    titleControl: ui.标题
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
                ColumnLayout {
                    spacing: Theme.smallGap
                    Layout.fillWidth: true

                    Label { control: root.ui._name; size: Theme.fontTitle; bold: true; mayShrink: true; Layout.fillWidth: true }
                    Label { control: root.ui._speed; size: Theme.fontButton; bold: true; color: Theme.money; mayShrink: true; Layout.fillWidth: true }
                }
            }
        }
        Well {
            Layout.fillWidth: true
            implicitHeight: description.implicitHeight + 2 * Theme.padding

            Label {
                id: description
                control: root.ui._description
                x: Theme.margin
                y: Theme.padding
                width: parent.width - 2 * x
                wrap: true
                color: Theme.highlight
            }
        }
        Label { text: "所需材料"; color: Theme.label }
        Strip {
            id: needs
            control: root.ui.NeedItems
            spacing: 0
            Layout.fillWidth: true
            delegate: BuildNeedItem { width: needs.cellWidth }
        }
        GridLayout {
            columns: 2
            rowSpacing: Theme.buttonLip
            columnSpacing: Theme.margin
            Layout.fillWidth: true

            Label { control: root.ui._交易所标题; color: Theme.label }
            Label { control: root.ui._jys_money; color: Theme.money; bold: true; align: Text.AlignRight; Layout.fillWidth: true }
            Label { text: "仓库材料成本"; color: Theme.label }
            Label { control: root.ui._ck_money; color: Theme.money; bold: true; align: Text.AlignRight; Layout.fillWidth: true }
            Label { control: root.ui._交易所购买所需; color: Theme.label }
            Label { control: root.ui._all_money; color: Theme.money; bold: true; align: Text.AlignRight; Layout.fillWidth: true }
        }
        Check {
            control: root.ui._自动进货
            mark: root.ui._自动进货GO
            text: "自动购买缺少材料"
            Layout.alignment: Qt.AlignHCenter
        }
        RowLayout {
            spacing: Theme.margin
            Layout.bottomMargin: Theme.margin

            Button { control: root.ui._购买缺少材料; text: "购买缺少材料"; Layout.fillWidth: true }
            Button { control: root.ui._提交升级; text: "确定"; tone: Theme.gold; Layout.fillWidth: true }
        }
    }
}
