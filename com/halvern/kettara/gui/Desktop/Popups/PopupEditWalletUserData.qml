import QtQuick
import com.halvern.kettara

PopupPlaceholder {
    registryId: "editWalletUserData"
}
