.pragma library

// Links in rich texts open in the system browser only when they are web addresses (http or
// https); any other scheme is ignored.
function opensExternally(link) {
    return /^https?:\/\//i.test(String(link))
}

function openLink(link) {
    if (opensExternally(link))
        Qt.openUrlExternally(link)
}
