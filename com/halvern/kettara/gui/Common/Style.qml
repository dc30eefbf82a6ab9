pragma Singleton
import QtQuick

// The interface's fonts. Both icon faces are named "Font Awesome 5 Free" and differ only in weight
// (Solid 900, Regular 400), so an item takes a loader's whole font (Style.faSolid.font), not its name.
// faLight has no free face of its own: it loads the regular one.
Item {
    property alias faSolid: faSolid
    property alias faRegular: faRegular
    property alias faLight: faLight
    property alias monte: monte
    property alias monteLight: monteLight
    property alias monteThin: monteThin
    property alias monteMedium: monteMedium

    FontLoader {
        id: faSolid
        source: "qrc:/Fonts/Common/Fonts/fa-solid.ttf"
    }
    FontLoader {
        id: faRegular
        source: "qrc:/Fonts/Common/Fonts/fa-regular.ttf"
    }
    FontLoader {
        id: faLight
        source: "qrc:/Fonts/Common/Fonts/fa-regular.ttf"
    }
    FontLoader {
        id: monte
        source: "qrc:/Fonts/Common/Fonts/Montserrat-Regular.ttf"
    }
    FontLoader {
        id: monteLight
        source: "qrc:/Fonts/Common/Fonts/Montserrat-Light.ttf"
    }
    FontLoader {
        id: monteThin
        source: "qrc:/Fonts/Common/Fonts/Montserrat-Thin.ttf"
    }
    FontLoader {
        id: monteMedium
        source: "qrc:/Fonts/Common/Fonts/Montserrat-Medium.ttf"
    }
}
