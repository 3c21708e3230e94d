import QtQuick
import Dawnport.Engine

// A one-line text field.
Widget {
    id: root

    property string placeholder
    property alias icon: symbol.text
    property alias maximumLength: editor.maximumLength
    property bool password: false
    property bool numeric: false
    readonly property InputControl input: control as InputControl

    implicitWidth: 3 * Theme.fieldHeight
    implicitHeight: Theme.fieldHeight

    Well {
        anchors.fill: parent
        borderColor: editor.activeFocus ? Theme.blue.top : Theme.border
        borderWidth: editor.activeFocus ? Theme.boldLine : Theme.line
    }
    MouseArea {
        anchors.centerIn: parent
        width: Math.max(root.width, Theme.tapSize)
        height: Math.max(root.height, Theme.tapSize)
        onClicked: editor.forceActiveFocus()
    }
    Icon {
        id: symbol
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.blue.top
    }
    TextInput {
        id: editor
        anchors.fill: parent
        anchors.leftMargin: symbol.text ? symbol.x + symbol.width + Theme.margin : Theme.padding
        anchors.rightMargin: Theme.padding
        enabled: root.input?.usable ?? true
        clip: contentWidth > width
        text: root.input?.text ?? ""
        maximumLength: 200
        color: enabled ? Theme.text : Theme.hint
        selectionColor: Theme.blue.bottom
        font.pixelSize: Theme.fontButton
        font.bold: root.numeric
        horizontalAlignment: root.numeric ? TextInput.AlignHCenter : TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        activeFocusOnTab: true
        onTextEdited: root.input?.edit(text)
        onEditingFinished: root.input?.endEdit()
        // A hidden field would go on taking keys and blinking.
        onVisibleChanged: if (!visible) focus = false

        Label {
            anchors.fill: parent
            visible: editor.length === 0 && editor.preeditText === ""
            text: root.placeholder
            size: Theme.fontButton
            align: editor.horizontalAlignment
            color: Theme.hint
        }
    }
}
