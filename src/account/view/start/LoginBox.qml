import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

StartBox {
    id: root

    Widget {
        id: accountArea
        control: root.ui.注册账号
        implicitHeight: account.implicitHeight
        Layout.fillWidth: true

        ColumnLayout {
            id: account
            width: parent.width
            spacing: Theme.margin

            Field { control: root.ui._账号输入; icon: "person"; placeholder: "请输入账号"; Layout.fillWidth: true }
            Field { control: root.ui._密码输入; icon: "lock"; placeholder: "请输入密码"; password: true; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.padding

                Button { control: root.ui._注册; text: "注册"; tone: Theme.secondary; Layout.preferredWidth: 260 }
                Button { control: root.ui._登录; text: "登录"; tone: Theme.gold; Layout.fillWidth: true }
            }
        }
    }

    // For most players this is the only way in, and then it is the main action.
    Button {
        control: root.ui.Tap登录
        text: "社区账号登录"
        icon: "people"
        tone: accountArea.visible ? Theme.blue : Theme.gold
        Layout.fillWidth: true
        Layout.preferredHeight: accountArea.visible ? Theme.buttonHeight : Theme.tapSize
    }
    Button { control: root.ui.登录错误; text: "登录遇到问题"; icon: "help"; tone: Theme.secondary; Layout.fillWidth: true }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.smallGap

        Check { id: agreed; control: root.ui._同意协议; mark: root.ui._勾选; text: "我已阅读并同意" }
        TapArea {
            control: root.ui._查看协议
            width: link.width
            height: agreed.height

            Label { id: link; anchors.verticalCenter: parent.verticalCenter; text: "《用户协议》"; color: Theme.link }
        }
    }
}
