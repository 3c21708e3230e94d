import QtQuick
import Dawnport.Engine

// All text on screen. `text` is the template's own, shown until the control is set.
Widget {
    id: root

    property string text
    property color color: Theme.text
    // Handed straight to the text item, so that a label carries no binding of its own for them.
    property alias size: glyphs.font.pixelSize
    property alias bold: glyphs.font.bold
    property alias align: glyphs.horizontalAlignment
    property alias verticalAlign: glyphs.verticalAlignment
    property bool wrap: false
    // Every text that does not wrap is cut with an ellipsis rather than overflow. These say where that is
    // expected, as for what players write, and where a large figure is made smaller first; a cut text of any
    // other label is a fault of the layout, which the gallery's inspection reports.
    property bool mayElide: false
    property bool mayShrink: false
    property alias family: glyphs.font.family
    // The text item itself, for a label that draws something of its own with the same layout.
    readonly property alias glyphs: glyphs

    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight
    baselineOffset: glyphs.baselineOffset
    hoverlessText: glyphs

    Text {
        id: glyphs
        width: root.width
        height: root.height
        text: (root.control as TextControl)?.styledText ?? root.text
        textFormat: Text.StyledText
        color: root.control?.color ?? root.color
        font.pixelSize: Theme.fontBody
        renderTypeQuality: Theme.glyphSize
        // Set, so that a text written right to left is not turned to the right by itself.
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: root.wrap ? Text.ElideNone : Text.ElideRight
        fontSizeMode: root.mayShrink ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: root.size * 0.6
    }
}
