import QtQuick
import Dawnport.Engine

Panel {
    id: root

    readonly property var clauses: [
        ["一、账号", "每位玩家只允许经营一个账号。请妥善保管账号和密码，不要转让或借给他人。"],
        ["二、公平经营", "请勿使用外挂、利用漏洞，或在多个账号之间转移资产。违规的账号可能被限制或删除。"],
        ["三、文明交流", "公司名称和发言不得含有违法、辱骂、欺诈或广告内容。"],
        ["四、虚拟资产", "游戏中的现金、金币、物品和建筑仅用于游戏，不能兑换真实货币。"],
        ["五、你的信息", "游戏服务器保存你的登录标识和经营数据。使用社区账号登录时，公司的名称、图标和价值会提交给社区平台，用于排行榜。"],
        ["六、健康游戏", "请合理安排游戏时间。未成年人请在监护人的同意和指导下游戏。"]
    ]

    title: "用户协议"

    TextSheet {
        anchors.fill: parent
        text: root.clauses.map(([heading, body]) => `<font color="${Theme.highlight}"><b>${heading}</b></font><br>${body}`).join("<br><br>")
    }
}
