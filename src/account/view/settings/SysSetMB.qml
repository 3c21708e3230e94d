import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Widget {
    id: root

    component Section: Card {
        default property alias rows: column.data

        implicitHeight: column.implicitHeight + 2 * Theme.padding
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: Theme.tapSize - Theme.buttonHeight
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Section {
            SettingRow { emoji: "🔊"; title: "音效"; Slider { control: root.ui.音量大小; implicitWidth: 620 } }
            SettingRow { emoji: "🎵"; title: "背景音乐"; Slider { control: root.ui.背景音量大小; implicitWidth: 620 } }
        }
        Section {
            SettingRow { emoji: "🗺️"; title: "地图防卡顿"; hint: "地图拖不动时,可以试着打开"; Toggle { control: root.ui.地图防卡顿 } }
        }
        Section {
            SettingRow {
                emoji: "🎁"
                title: "激活码"

                Field { control: root.ui.激活码; placeholder: "请输入激活码"; implicitWidth: 440 }
                Button { control: root.ui.激活码领取; text: "领取"; tone: Theme.gold; implicitWidth: 160 }
            }
        }
        Section {
            SettingRow {
                emoji: "🔗"
                title: "绑定TAP"
                hint: "绑定后可一键登录"

                Button { control: root.ui.绑定TAP; text: "绑定"; icon: usable ? "link" : "check"; implicitWidth: 440 }
            }
            RowLayout {
                spacing: Theme.padding

                Button { control: root.ui.重置账号; text: "重置账号"; icon: "delete_forever"; tone: Theme.red; Layout.fillWidth: true }
                Button { control: root.ui.测试按钮; text: "测试"; tone: Theme.secondary }
                Button { control: root.ui.退出账号; text: "退出账号"; icon: "logout"; tone: Theme.secondary; Layout.fillWidth: true }
            }
        }
        Label { control: root.ui.当前版本; color: Theme.hint; Layout.alignment: Qt.AlignHCenter }
    }
}
