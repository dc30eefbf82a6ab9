import QtQuick
import com.halvern.kettara

// The page of shown and hidden currencies (in preparation): an empty page in the settings screen's panel.
Item { anchors.fill: parent }
