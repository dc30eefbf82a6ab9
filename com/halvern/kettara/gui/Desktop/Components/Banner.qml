import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The strip of the maker's banners on the views "wallets" and "portfolio": one banner at a time,
// the next every 5 seconds, a click opening the banner's link and its description following the
// pointer. The close button hides the strip until the backend publishes another banner set (or the
// user switches banners on again in the preferences). Hidden, the strip takes no height.
Rectangle {
    id: banner

    property bool _availableBanners: false

    // Re-reads the model: a new banner set switches banners on again; the rotation runs while
    // there is a banner.
    function grabBanners() {
        var lastBlockId = AppSettings.loadSettingOrDefault("AppSettings.BannerID", "notSet")
        var currentBlockId = KtBanners.blockId
        if (currentBlockId === "") {
            banner._availableBanners = false
            return
        }
        if (lastBlockId !== currentBlockId) {
            KtSettings.writeSetting("AppSettings.BannerID", currentBlockId)
            KtSettings.writeSetting("AppSettings.ShowBanner", true)
            AppSettings.showBanners = true
        }
        if (KtBanners.rowCount() < 1) {
            banner._availableBanners = false
            stevec.stop()
        } else {
            banner._availableBanners = true
            stevec.start()
        }
    }

    function _close() {
        KtSettings.writeSetting("AppSettings.ShowBanner", false)
        AppSettings.showBanners = false
        AppSettings.loadSettings()
        Globals.popupAlert({
            "inverted": false,
            "closable": true,
            "popupId": "bannersAlwaysVisible",
            "titleText": qsTr("Notice"),
            "bodyText": qsTr("Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings->Preferences."),
            "anyCallback": function() { AppSettings.loadSettings() }
        })
    }

    width: 840
    height: visible ? 100 : 0
    clip: true
    color: Colors.transparent
    visible: AppSettings.showBanners && _availableBanners
             && (Globals.activeView === "wallets" || Globals.activeView === "portfolio")

    onVisibleChanged: {
        pageIndicator.currentIndex = 0
        if (visible)
            banner.grabBanners()
        else
            stevec.stop()
    }

    Component.onCompleted: banner.grabBanners()

    Connections {
        target: KtBanners
        function onRefreshingChanged() {
            if (!KtBanners.refreshing)
                banner.grabBanners()
        }
        function onBlockIdChanged() { banner.grabBanners() }
    }

    Connections {
        target: AppSettings
        function onShowBannersChanged() { banner.grabBanners() }
    }

    KtSwipeView {
        id: slider
        anchors.fill: parent
        clip: true
        currentIndex: pageIndicator.currentIndex

        Repeater {
            model: KtBanners
            enabled: banner.visible

            Rectangle {
                id: del

                required property string image
                required property string description
                required property string link

                width: slider.width
                height: slider.height
                color: Colors.transparent
                clip: true

                Image {
                    id: img
                    width: slider.width - 1
                    height: slider.height
                    anchors.centerIn: parent
                    smooth: true
                    fillMode: Image.PreserveAspectFit
                    source: del.image ? del.image : ""
                    enabled: opM.visible
                }

                Rectangle {
                    id: mask
                    anchors.fill: img
                    anchors.rightMargin: 10
                    radius: 10
                }

                KtOpacityMask {
                    id: opM
                    anchors.fill: parent
                    source: img
                    maskSource: mask
                }

                MakeClickable {
                    id: bannerMa
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (del.link)
                            LinkOpener.open(del.link)
                    }
                }

                KtTooltip {
                    anchorTo: slider
                    direction: onTheMouse
                    myMouse: bannerMa
                    context: del.description ? Globals.escapedMarkdown(del.description) : ""
                    showCondition: bannerMa.containsMouse
                }
            }
        }
    }

    T.PageIndicator {
        id: pageIndicator
        width: 0
        height: 0
        visible: false
        currentIndex: slider.currentIndex
        count: slider.count
    }

    Timer {
        id: stevec
        interval: 5000
        repeat: true
        running: false
        onTriggered: {
            var n = pageIndicator.currentIndex
            pageIndicator.currentIndex = n === pageIndicator.count - 1 ? 0 : n + 1
        }
    }

    Item {
        anchors.fill: parent
        visible: banner.visible

        Rectangle {
            id: xChar
            width: 18
            height: 18
            radius: 9
            anchors.top: parent.top
            anchors.topMargin: 5
            anchors.right: parent.right
            anchors.rightMargin: 5
            color: Qt.rgba(Colors.bg.r, Colors.bg.g, Colors.bg.b, 0.85)

            Image {
                width: 12
                height: 12
                sourceSize: Qt.size(12, 12)
                anchors.centerIn: parent
                source: "image://icons/x#" + String(Colors.white)
            }

            KtTooltip {
                anchorTo: xChar
                context: qsTr("Temporary hide banners. You can re-enable them manually in preferences.")
                showCondition: xma.containsMouse
            }

            MakeClickable {
                id: xma
                target: xChar
                onClicked: banner._close()
            }
        }
    }
}
