.pragma library
.import "../scripts/text_holders.js" as Holders

// The title of a trouble code: its name and code, and its older name where it has one.
function title(record, translate) {
    if (!record)
        return ""
    if (record.oldCode === "")
        return Holders.fill(translate("dtc_titleHolder"), [record.name, record.code])
    return Holders.fill(translate("dtc_titleHolder_legacy"),
                        [record.name, record.code, record.oldCode])
}

function icon(iconType) {
    return iconType === "warning" ? "qrc:/img/element/ic_dtc_warning.svg"
                                  : "qrc:/img/element/ic_dtc_error.svg"
}
