import QtQuick
import com.halvern.kettara

// The preferences page (in preparation): an empty page in the settings screen's panel.
Item { anchors.fill: parent }
