import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            CashFlowCard { title: "近24小时"; emoji: "📅"; income: root.ui.今日收入; expense: root.ui.今日支出; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            CashFlowCard { title: "前24小时"; emoji: "🗓️"; income: root.ui.前日收入; expense: root.ui.前日支出; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
        FinList { control: root.ui.tool; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
