.pragma library

// The inbox page's list rules, on its list model (roles mailDatabaseId, mailCritical,
// mailRead, ...).

// Sorts by id, highest first: passes over neighbouring entries swap a pair whose earlier id is
// the smaller one, so entries with equal ids keep their order.
function sortById(model) {
    var swapped = true
    while (swapped) {
        swapped = false
        for (var i = 0; i + 1 < model.count; ++i) {
            if (model.get(i).mailDatabaseId < model.get(i + 1).mailDatabaseId) {
                model.move(i + 1, i, 1)
                swapped = true
            }
        }
    }
}

// The index of the first entry with this id; -1 when there is none.
function indexOfId(model, id) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).mailDatabaseId === id)
            return i
    }
    return -1
}

// The index of the first critical entry not read yet, in list order; -1 when there is none.
function firstCriticalUnread(model) {
    for (var i = 0; i < model.count; ++i) {
        var entry = model.get(i)
        if (entry.mailCritical && !entry.mailRead)
            return i
    }
    return -1
}

// The icon of a card: "opened" for the selected entry, "read" for a read one, else "new".
function iconOf(selected, read) {
    if (selected)
        return "qrc:/img/inbox/ic_mail_opened.svg"
    return read ? "qrc:/img/inbox/ic_mail_read.svg" : "qrc:/img/inbox/ic_mail_new.svg"
}
