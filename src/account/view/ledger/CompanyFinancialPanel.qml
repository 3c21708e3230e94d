import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    component Filter: TapArea {
        id: filter

        property alias text: label.text

        implicitHeight: 80
        compact: true
        Layout.fillWidth: true

        Rounded {
            readonly property Tone tone: filter.selected ? Theme.blue : Theme.secondary
            anchors.fill: parent
            radius: height / 2
            color: tone.top
            bottomColor: tone.bottom
        }
        Rounded {
            anchors.fill: parent
            radius: height / 2
            color: filter.control?.color ?? "transparent"
            borderColor: Theme.accent
            borderWidth: filter.selected ? Theme.boldLine : 0

            Label { id: label; anchors.centerIn: parent; bold: filter.selected; color: filter.selected ? Theme.text : Theme.label }
        }
    }

    title: "公司财务"

    RowLayout {
        id: views
        width: parent.width
        spacing: Theme.smallGap

        Tab { control: root.ui.财务日志; text: "财务日志"; Layout.fillWidth: true }
        Tab { control: root.ui.财务报表; text: "今日报表"; Layout.fillWidth: true }
        Tab { control: root.ui.财务报表昨天; text: "昨日报表"; Layout.fillWidth: true }
    }
    Widget {
        id: ledger
        control: root.ui.日志对象
        anchors.fill: parent
        anchors.topMargin: views.height + Theme.padding

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Widget {
                control: root.ui.tfBtns
                implicitHeight: filters.implicitHeight
                Layout.fillWidth: true

                GridLayout {
                    id: filters
                    width: parent.width
                    columns: 6
                    columnSpacing: Theme.smallGap
                    rowSpacing: Theme.smallGap

                    Filter { control: root.ui._全部; text: "全部" }
                    Filter { control: root.ui._生产; text: "生产" }
                    Filter { control: root.ui._销售; text: "销售" }
                    Filter { control: root.ui._市场; text: "市场" }
                    Filter { control: root.ui._利息; text: "利息" }
                    Filter { control: root.ui._合同; text: "合同" }
                    Filter { control: root.ui._税费; text: "税费" }
                    Filter { control: root.ui._建筑; text: "建筑" }
                    Filter { control: root.ui._高管; text: "高管" }
                    Filter { control: root.ui._工资; text: "工资" }
                    Filter { control: root.ui._贸易; text: "贸易" }
                    Filter { control: root.ui._其他; text: "其他" }
                }
            }
            FinList { control: root.ui.tool; Layout.fillWidth: true; Layout.fillHeight: true }
            Widget {
                control: root.ui.日志统计
                implicitHeight: sums.implicitHeight
                Layout.fillWidth: true

                RowLayout {
                    id: sums
                    width: parent.width
                    spacing: Theme.gap

                    CashFlowCard { title: "昨日及以前"; emoji: "🌙"; income: root.ui.昨日收入; expense: root.ui.昨日支出; Layout.fillWidth: true }
                    CashFlowCard { title: "今日"; emoji: "☀️"; income: root.ui.今日收入; expense: root.ui.今日支出; Layout.fillWidth: true }
                }
            }
        }
    }
    Embed { control: root.ui.报表对象; anchors.fill: ledger }
}
