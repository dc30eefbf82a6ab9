import QtQuick
import QtTest
import com.halvern.kettara

// The send flow's texts: a few of them as they read in English, and after a switch to another
// language both halves of the four account-creation bodies in that language, the gas-limit texts
// still in English.
TestCase {
    id: testCase
    name: "SendTitles"
    when: windowShown

    readonly property string intro: "You are attempting to send to an account that doesn't exist. "

    function test_english_data() {
        return [
            { tag: "sendTitle", property: "sendTitle", text: "Send" },
            { tag: "sppedUpFeeTooLowTitle", property: "sppedUpFeeTooLowTitle", text: "Speedup fee too low!" },
            { tag: "transferingToNewtorkTitle", property: "transferingToNewtorkTitle", text: "You are transfering %1 from %3 to %2 network" },
            { tag: "addressNotVaildTitle", property: "addressNotVaildTitle", text: "That is not a valid %1 address." },
            { tag: "emptyAccountSendMoreFundsTtitle", property: "emptyAccountSendMoreFundsTtitle",
              text: "You are sending to an empty %1 account, you need to send at least %2 %1" },
            { tag: "fromPoolIDTitle", property: "fromPoolIDTitle", text: "From pool ID:\n%1" },
            { tag: "bodyNoFeeTitle", property: "bodyNoFeeTitle", text: intro + "Would you like to create it?" },
            { tag: "gasLimitEmptyTitle", property: "gasLimitEmptyTitle", text: "Gas limit must not be empty, enter 21000 or more!" },
        ]
    }

    function test_english(data) {
        compare(Titles[data.property], data.text)
    }

    function test_approvalWarning() {
        var text = Titles.approvalWarningTitle
        verify(text.indexOf("<br>Approval grants 3rd party access to your funds! <a style=\"font-family: ") === 0, text)
        verify(text.indexOf(";text-decoration:none; color:#3b98fc;\" href=\"" + Globals.supportHost + "/ktapplink/walletconnect.html\">\uf05a</a><br>") > 0, text)
    }

    function test_languageSwitch() {
        var path = ktTest.dataFolder() + "/fixture/Titles_de.qm"
        var texts = {}
        texts[intro] = "Sie senden an ein Konto, das es nicht gibt. "
        texts["Would you like to create it?"] = "Möchten Sie es anlegen?"
        texts["Would you like to pay for its creation? This will cost you an additional %1 %2."] = "Anlegen kostet %1 %2 mehr."
        texts["Would you like to subtract the account creation fee of %1 %2 from the final total automatically?<br><br>This would make the final send amount:<br><b> %3 %4</b>"] = "Gebühr %1 %2 abziehen? Betrag: %3 %4"
        texts["Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee."] = "Es blieben %1 %2, zu wenig für %3 %2."
        texts["Send"] = "Senden"
        texts["Gas limit is too low!"] = "Gaslimit zu niedrig!"
        texts["Gas limit must not be empty, enter 21000 or more!"] = "Gaslimit fehlt!"
        verify(sendPeer.translation(path, "Titles", texts))
        verify(sendPeer.switchLanguage(path))
        compare(Titles.sendTitle, "Senden")
        compare(Titles.accountNotExsistTitle, "Sie senden an ein Konto, das es nicht gibt. ")
        compare(Titles.bodyNoFeeTitle, "Sie senden an ein Konto, das es nicht gibt. Möchten Sie es anlegen?")
        compare(Titles.bodyGenericTitle, "Sie senden an ein Konto, das es nicht gibt. Anlegen kostet %1 %2 mehr.")
        compare(Titles.bodySubtractTitle, "Sie senden an ein Konto, das es nicht gibt. Gebühr %1 %2 abziehen? Betrag: %3 %4")
        compare(Titles.bodyTooMuchTitle, "Sie senden an ein Konto, das es nicht gibt. Es blieben %1 %2, zu wenig für %3 %2.")
        compare(Titles.gasLimitTooLowTitle, "Gas limit is too low!")
        compare(Titles.gasLimitEmptyTitle, "Gas limit must not be empty, enter 21000 or more!")
        // Back in English.
        verify(sendPeer.switchLanguage(""))
        compare(Titles.sendTitle, "Send")
        compare(Titles.bodyNoFeeTitle, intro + "Would you like to create it?")
    }
}
