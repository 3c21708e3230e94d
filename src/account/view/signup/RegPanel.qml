import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    title: "注册账号"
    bodyHeight: form.implicitHeight

    ColumnLayout {
        id: form
        width: parent.width
        spacing: Theme.gap

        Label { text: "账号"; color: Theme.label }
        Field { control: root.ui._账号; icon: "person"; placeholder: "至少4位"; Layout.fillWidth: true }
        Label { text: "密码"; color: Theme.label }
        Field { control: root.ui._密码; icon: "lock"; placeholder: "至少6位"; password: true; Layout.fillWidth: true }
        Button { control: root.ui._注册按钮; text: "注册"; tone: Theme.gold; Layout.fillWidth: true; Layout.topMargin: Theme.margin }
    }
}
