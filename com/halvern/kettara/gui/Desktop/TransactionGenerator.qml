import QtQuick
import com.halvern.kettara

// The interface's one transaction generator: one operation at a time. The send screens give it
// their work; until they do it stays idle.
Item {
    id: generator

    property bool busy: false
    visible: false
}
