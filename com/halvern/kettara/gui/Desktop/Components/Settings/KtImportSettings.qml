import QtQuick
import com.halvern.kettara

// The settings import page (in preparation): an empty page in the settings screen's panel.
Item { anchors.fill: parent }
