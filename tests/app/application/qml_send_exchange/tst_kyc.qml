import QtQuick
import QtTest
import com.halvern.kettara

// The end of a sent exchange whose partner checks the user's identity: the notice with the
// partner's transaction and contact, and "Email" with a mail to that contact, none for a contact
// that is no plain address; either way the send ends with its success.
ExchangeCase {
    id: kyc
    name: "SendExchangeKyc"

    // The query fields of a mail link, decoded.
    function mailFields(link) {
        var fields = {}
        var query = link.substring(link.indexOf("?") + 1).split("&")
        for (var i = 0; i < query.length; ++i) {
            var equals = query[i].indexOf("=")
            fields[query[i].substring(0, equals)] = decodeURIComponent(query[i].substring(equals + 1))
        }
        return fields
    }

    // The exchange sent up to the chain, and its end.
    function sentExchange(deposit) {
        exchangeToPassword(deposit)
        leavePassword()
        linkCatcher.clear()
        steps().call("trx_g14_kyc")
    }

    function waitSuccess() {
        waitAlert("Success")
        compare(alert.bodyText, "Transaction sent successfully!")
        verify(!dialog.visible)
        verify(!confirm.visible)
    }

    function test_mail_data() {
        return [
            { tag: "plain contact", address: "verify@partner.example", id: "XT-7 a&b?c",
              to: "verify@partner.example", shown: "XT-7 a&amp;b?c", shownTo: "verify@partner.example" },
            { tag: "hostile contact", address: "<b>boss</b>@evil.example?attach=/etc/passwd", id: "XT-8",
              to: "", shown: "XT-8", shownTo: "&lt;b&gt;boss&lt;/b&gt;@evil.example?attach=/etc/passwd" }
        ]
    }

    function test_mail(data) {
        sentExchange({ "kycRequired": true, "kycAddress": JSON.stringify(data.address), "txString": data.id })
        waitConfirm("KYC required")
        compare(confirm.okButtonText, "Email")
        compare(confirm.bodyText, Titles.heldByExchangeTitle.arg(data.shown).arg(data.shownTo))
        verify(dialog.state !== "Shown")
        if (data.to === "")
            shot("send-exchange-kyc-hostile")
        confirm.actionConfirm()
        waitSuccess()
        var opened = linkCatcher.opened()
        if (data.to === "") {
            compare(opened.length, 0, "no mail for a contact that is no plain address")
            return
        }
        compare(opened.length, 1)
        verify(opened[0].indexOf("mailto:" + data.to + "?") === 0, opened[0])
        var fields = mailFields(opened[0])
        compare(fields.subject, "Exchange ID: " + data.id)
        compare(fields.body, "Hello,\n\nI would like to verify my identity for the transaction: " + data.id)
        compare(Object.keys(fields).sort(), ["body", "subject"])
    }

    // Closing the notice ends the send without a mail.
    function test_closeNotice() {
        sentExchange({ "kycRequired": true, "kycAddress": JSON.stringify("verify@partner.example") })
        waitConfirm("KYC required")
        confirm.actionCancel()
        waitSuccess()
        compare(linkCatcher.opened().length, 0)
    }

    // A partner without the check: the success at once.
    function test_noCheck() {
        sentExchange({ "kycRequired": false, "kycAddress": JSON.stringify("verify@partner.example") })
        waitSuccess()
        verify(logged("trx_g14 reached"))
        compare(linkCatcher.opened().length, 0)
    }

    function test_noticeShown_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_noticeShown(data) {
        verify(KtThemes.selectKey(data.theme))
        sentExchange({ "kycRequired": true, "kycAddress": JSON.stringify("verify@partner.example"), "txString": "XT-77" })
        waitConfirm("KYC required")
        shot("send-exchange-kyc-" + data.tag)
    }
}
