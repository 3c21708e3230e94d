import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    title: "游戏公告"
    bodyHeight: 1160

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.padding

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Picture { emoji: "📢"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
            Label { control: root.ui.当前版本; color: Theme.label }
            Label { control: root.ui.最新版本; color: Theme.highlight; align: Text.AlignRight; mayElide: true; Layout.fillWidth: true }
        }
        TextSheet { control: root.ui.公告内容; Layout.fillWidth: true; Layout.fillHeight: true }
        VProgressBar { control: root.ui.奖励进度条; tone: Theme.gold; Layout.fillWidth: true }
        Button { control: root.ui.确定更新; text: "确定更新"; icon: "file_download"; tone: Theme.gold; Layout.fillWidth: true }
        Button { control: root.ui.不再提示; text: "不再提示"; tone: Theme.secondary; Layout.fillWidth: true }
    }
}
