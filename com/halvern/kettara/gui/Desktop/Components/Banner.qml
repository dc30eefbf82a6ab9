import QtQuick
import com.halvern.kettara

// The strip of the maker's banners on the main views. For now a titled strip: it shows itself only
// on the views "wallets" and "portfolio", while banners are switched on and the backend published
// some; hidden, it takes no height.
Rectangle {
    id: banner

    property int bannerCount: 0

    function countBanners() {
        banner.bannerCount = KtBanners.rowCount()
    }

    width: 840
    height: visible ? 100 : 0
    clip: true
    color: Colors.transparent
    visible: AppSettings.showBanners && bannerCount > 0
             && (Globals.activeView === "wallets" || Globals.activeView === "portfolio")

    Component.onCompleted: countBanners()

    Connections {
        target: KtBanners
        function onRowsInserted() { banner.countBanners() }
        function onRowsRemoved() { banner.countBanners() }
        function onModelReset() { banner.countBanners() }
    }

    MonteMedium {
        anchors.centerIn: parent
        text: qsTr("Banners")
        pixelSize: 16
    }
}
