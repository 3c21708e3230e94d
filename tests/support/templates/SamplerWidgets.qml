import QtQuick
import QtQuick.Layouts
import Dawnport.Engine
import Dawnport.Screens

Widget {
    id: root

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Label { control: root.ui.text; wrap: true; Layout.fillWidth: true }
        Field { control: root.ui.field; placeholder: "请输入名称"; icon: "person"; Layout.fillWidth: true }
        Slider { control: root.ui.slider; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.margin

            VbuttonChoice { control: root.ui.choice; text: "持续运营" }
            StarUnitNew { control: root.ui.tiers; Layout.fillWidth: true }
            Button { control: root.ui.button; text: "生产"; tone: Theme.green }
        }
        InputUnit { control: root.ui.amount; Layout.fillWidth: true }
        VProgressBar { control: root.ui.progress; Layout.fillWidth: true }
        BarUnit { control: root.ui.bar; tone: Theme.blue; Layout.fillWidth: true }
        VbarUnit { control: root.ui.percent; tone: Theme.gold; Layout.fillWidth: true }
        StarUnit { control: root.ui.stars; choosable: true }
        Chart { control: root.ui.chart; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
