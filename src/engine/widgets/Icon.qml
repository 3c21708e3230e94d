import QtQuick
import Dawnport.Engine

// A symbol of the icon font; `text` is its name, such as "close".
Label {
    family: Theme.iconFont
    size: Theme.iconSize
    align: Text.AlignHCenter
}
