pragma Singleton
import QtQuick

// Items of one screen that another reaches without a common parent: the NFT list, the portfolio's
// pie series and whether the right-hand panel is expanded. Each is set by the screen it names.
Item {
    property var nftScreen
    property var graf
    property bool expandedRight: false
}
