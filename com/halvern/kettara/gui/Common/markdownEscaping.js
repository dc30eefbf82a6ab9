.pragma library

// A text from outside made safe to show in a Markdown text (a tooltip): every ASCII punctuation
// character backslash-escaped, so that nothing in it makes emphasis, a link, a picture, a list, a
// heading, a table or inline HTML; and no line indented, so that none turns into a code block, which
// would show the escapes. An empty or missing text is returned as it is.
function escapedMarkdown(input) {
    if (!input)
        return input
    return String(input).replace(/[!-\/:-@\[-`{-~]/g, "\\$&").replace(/^[ \t]+/gm, "")
}
