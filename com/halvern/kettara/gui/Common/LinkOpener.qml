import QtQml
import com.halvern.kettara

// The one way a link of the interface leaves the program: to the desktop's handler, and only a web
// address or a mail address. A mail link that names attachments is refused, since some mail programs
// attach the files it names. What is refused goes to the debug log at its verbose level.
QtObject {
    id: root

    readonly property var allowedPrefixes: ["http://", "https://", "mailto:"]
    readonly property var refusedMailFields: ["attach", "attachment"]

    // Whether a field of a mail link's query (up to its fragment) names attachments, under any case
    // or percent-encoding. A field name that cannot be decoded counts as one.
    function _namesAttachment(link) {
        var query = link.indexOf("?")
        if (query < 0)
            return false
        var end = link.indexOf("#", query)
        var fields = link.substring(query + 1, end < 0 ? link.length : end).split(/[&;]/)
        for (var i = 0; i < fields.length; ++i) {
            var name = fields[i]
            var equals = name.indexOf("=")
            if (equals >= 0)
                name = name.substring(0, equals)
            try {
                name = decodeURIComponent(name)
            } catch (e) {
                return true
            }
            if (refusedMailFields.indexOf(name.trim().toLowerCase()) >= 0)
                return true
        }
        return false
    }

    function isAllowed(link) {
        if (typeof link !== "string")
            return false
        var lower = link.toLowerCase()
        var prefix = ""
        for (var i = 0; i < allowedPrefixes.length; ++i) {
            if (lower.indexOf(allowedPrefixes[i]) === 0)
                prefix = allowedPrefixes[i]
        }
        if (prefix === "")
            return false
        if (prefix === "mailto:" && _namesAttachment(link))
            return false
        return true
    }

    // What the log says of a refused link: its scheme at most, since a link may carry a key (a
    // pairing link does).
    function _refusalText(link) {
        if (typeof link !== "string")
            return "Link refused: not a text"
        var scheme = /^[A-Za-z][A-Za-z0-9+.-]{0,31}:/.exec(link)
        if (scheme === null)
            return "Link refused: no scheme"
        if (scheme[0].toLowerCase() === "mailto:")
            return "Link refused: a mail link naming an attachment"
        return "Link refused: scheme " + scheme[0]
    }

    // Whether the link is a web address on https with a host: no user part before the host (it
    // would show another host than the one reached), a host of letters, digits, hyphens and dots, an
    // optional port, then a path, query and fragment of the characters a web address may hold
    // (percent signs only as escapes), so that the link the handler gets is the one shown, with
    // nothing for it to re-encode.
    function isHttpsAllowed(link) {
        if (typeof link !== "string")
            return false
        var label = "[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        var pchar = "(?:[A-Za-z0-9._~!$&'()*+,;=:@-]|%[0-9A-Fa-f]{2})"
        var pattern = new RegExp("^https://" + label + "(?:\\." + label + ")*(?::[0-9]{1,5})?"
                                 + "(?:/" + pchar + "*)*(?:\\?(?:" + pchar + "|[/?])*)?(?:#(?:" + pchar + "|[/?])*)?$", "i")
        return pattern.test(link)
    }

    // Opens the link unchanged when it is an https link with a host (see isHttpsAllowed); returns
    // whether it went to the handler. What is refused is logged as open logs it.
    function openHttps(link) {
        if (!isHttpsAllowed(link)) {
            var scheme = typeof link === "string" ? /^[A-Za-z][A-Za-z0-9+.-]{0,31}:/.exec(link) : null
            KtApplication.debugLog(KtInfo.DL_Verbose, scheme !== null ? "Link refused: scheme " + scheme[0] : _refusalText(link))
            return false
        }
        Qt.openUrlExternally(link)
        return true
    }

    // Opens the link unchanged when it is allowed; returns whether it went to the handler.
    function open(link) {
        if (!isAllowed(link)) {
            KtApplication.debugLog(KtInfo.DL_Verbose, _refusalText(link))
            return false
        }
        Qt.openUrlExternally(link)
        return true
    }
}
