import QtQuick
import com.halvern.kettara

// The open-source licences page: the agreement page's layout with the notices of the software,
// fonts and pictures the program ships.
KtEULA {
    text: Globals.licenses
}
