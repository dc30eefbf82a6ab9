import QtQuick
import QtTest
import com.halvern.kettara

TestCase {
    name: "KtInfo"

    function test_statusWordIsUnsigned16Bit() {
        verify(KtInfo.EC_NO_ERROR === 36864)
        verify(KtInfo.EC_WRONG_LENGTH === 0x6700)
    }

    function test_specialWalletTypesAreNegative() {
        verify(KtInfo.WT_any_walletType === -2)
        verify(KtInfo.WT_err_walletType === -1)
        verify(KtInfo.WT_ethErc20Custom === 0x23000000)
    }

    function test_codesAboveInt32ReadAsNegative() {
        verify(KtInfo.ETHC_Transfer === 0xA9059CBB - 0x100000000)
        verify(KtInfo.BNBC_TransferOut < 0)
    }

    function test_enumeratorsThroughProperties() {
        verify(ktInfoProbe.ethCall === KtInfo.ETHC_Transfer)
        verify(ktInfoProbe.anyWalletType === KtInfo.WT_any_walletType)
        verify(ktInfoProbe.status === KtInfo.EC_NO_ERROR)
    }

    function test_spellingsKept() {
        compare(KtInfo.WC_ConnectionHadshake, 2)
        compare(KtInfo.TS_NonExistant, 3)
    }

    function test_cannotBeCreated() {
        let message = ""
        try {
            const made = Qt.createQmlObject("import com.halvern.kettara\nKtInfo {}", this, "inline")
            made.destroy()
        } catch (e) {
            message = e.message + " " + JSON.stringify(e.qmlErrors)
        }
        verify(message.indexOf("Enums") >= 0, message)
    }
}
