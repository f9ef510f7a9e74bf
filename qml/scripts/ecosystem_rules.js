.pragma library

// The rules of the equipment pages: which connected unit may be registered, and the register's
// device type of a unit.

// The connected unit the pages register: the wired unit when one is connected, else the unit
// with built-in Bluetooth when that is connected; null without either.
function connectedUnit(deviceController, mosfet, orvbt) {
    if (deviceController.isMosfetConnected())
        return mosfet
    if (orvbt.isConnected())
        return orvbt
    return null
}

// A real (not previewed) Orvik or Pelvar unit.
function isRegistrable(unit) {
    if (unit === null || unit.isVirtual())
        return false
    var type = unit.type()
    return type === "orvik" || type === "pelvar"
}

var deviceTypes = {
    "orvik_v2": 1,
    "orvik_v3": 2,
    "orvik_v2_drevo": 3,
    "orvbt_v2": 4,
    "pelvar_v2": 8,
    "pelvar_v3": 9
}

// The register's device type of a unit's full name; -1 for any other unit.
function deviceTypeOf(fullName) {
    return deviceTypes.hasOwnProperty(fullName) ? deviceTypes[fullName] : -1
}

// A serial number the registration takes: six letters or digits.
function isCompleteSerial(text) {
    return /^[0-9a-zA-Z]{6}$/.test(text)
}

// Whether day (a Date) lies after today (a Date), by calendar day.
function isAfterToday(day, today) {
    var a = new Date(day.getFullYear(), day.getMonth(), day.getDate())
    var b = new Date(today.getFullYear(), today.getMonth(), today.getDate())
    return a.getTime() > b.getTime()
}

// The month shown after stepping by delta (-1 or 1): {month, year}, wrapping the year.
function steppedMonth(month, year, delta) {
    var next = month + delta
    if (next < 0)
        return { month: 11, year: year - 1 }
    if (next > 11)
        return { month: 0, year: year + 1 }
    return { month: next, year: year }
}
