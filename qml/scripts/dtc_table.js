.pragma library

// The trouble codes a unit can store, in the order in which the pages list them (not the order
// of their bits). Each code is one bit of the five trouble-code bytes (byte 1 to 5, bit 0 the
// least significant), shown only for the models its condition names. `old` names the code in
// the older numbering of Orvik and of Pelvar units ("" where it has none); `ownVibrations`
// tells a code with a vibration text of its own from one that uses the common text.
var codes = [
    { key: "uvp1", icon: "warning", byte: 1, bit: 0, models: null, old: ["", ""], own: true },
    { key: "uvp2", icon: "warning", byte: 1, bit: 1, models: null, old: ["", ""], own: true },
    { key: "uvp3", icon: "warning", byte: 1, bit: 6, models: null, old: ["", ""], own: true },
    { key: "ovp", icon: "error", byte: 2, bit: 5, models: null, old: ["", ""], own: true },
    { key: "temp", icon: "warning", byte: 1, bit: 5, models: null,
      old: [QT_TRID_NOOP("etuDtc_otp_name"), QT_TRID_NOOP("etuDtc_otp_name")], own: false },
    { key: "motorDisc", icon: "warning", byte: 2, bit: 1, models: null, old: ["", ""], own: true },
    { key: "gear", icon: "error", byte: 2, bit: 0, models: null,
      old: [QT_TRID_NOOP("etuDtc_e07_name"), QT_TRID_NOOP("etuDtc_gnd_name")], own: true },
    { key: "ocp1", icon: "warning", byte: 1, bit: 2, models: null,
      old: [QT_TRID_NOOP("etuDtc_e11_name"), QT_TRID_NOOP("etuDtc_e11_name")], own: true },
    { key: "ocp2", icon: "warning", byte: 1, bit: 3, models: null,
      old: [QT_TRID_NOOP("etuDtc_e12_name"), QT_TRID_NOOP("etuDtc_e12_name")], own: true },
    { key: "scp", icon: "error", byte: 1, bit: 4, models: null,
      old: [QT_TRID_NOOP("etuDtc_ocp1_name"), ""], own: false },
    { key: "self", icon: "error", byte: 4, bit: 1, models: null,
      old: [QT_TRID_NOOP("etuDtc_e14_name"), QT_TRID_NOOP("etuDtc_stf_name")], own: false },
    { key: "fet1", icon: "error", byte: 3, bit: 0, models: null,
      old: [QT_TRID_NOOP("etuDtc_e01_name"), QT_TRID_NOOP("etuDtc_ea01_name")], own: false },
    { key: "fet2", icon: "error", byte: 3, bit: 1, models: null,
      old: [QT_TRID_NOOP("etuDtc_e02_name"), QT_TRID_NOOP("etuDtc_ea02_name")], own: false },
    { key: "vme1", icon: "error", byte: 3, bit: 2, models: null,
      old: [QT_TRID_NOOP("etuDtc_e03_name"), QT_TRID_NOOP("etuDtc_ea03_name")], own: false },
    { key: "tse", icon: "error", byte: 3, bit: 3, models: null,
      old: [QT_TRID_NOOP("etuDtc_e04_name"), QT_TRID_NOOP("etuDtc_ea04_name")], own: false },
    { key: "cse", icon: "error", byte: 3, bit: 6, models: { orvik: null },
      old: [QT_TRID_NOOP("etuDtc_e05_name"), ""], own: false },
    { key: "selErr", icon: "error", byte: 2, bit: 2, models: null,
      old: [QT_TRID_NOOP("etuDtc_e08_name"), QT_TRID_NOOP("etuDtc_ea08_name")], own: true },
    { key: "trigErr", icon: "error", byte: 2, bit: 3, models: null,
      old: [QT_TRID_NOOP("etuDtc_e09_name"), QT_TRID_NOOP("etuDtc_ea09_name")], own: true },
    { key: "selSw", icon: "error", byte: 2, bit: 4, models: null,
      old: [QT_TRID_NOOP("etuDtc_e10_name"), QT_TRID_NOOP("etuDtc_ea10_name")], own: false },
    { key: "cfg", icon: "error", byte: 4, bit: 3, models: null,
      old: [QT_TRID_NOOP("etuDtc_e13_name"), QT_TRID_NOOP("etuDtc_ea13_name")], own: false },
    { key: "vme2", icon: "error", byte: 3, bit: 7, models: { orvik: null },
      old: [QT_TRID_NOOP("etuDtc_e15_name"), ""], own: false },
    { key: "selCal", icon: "error", byte: 5, bit: 0,
      models: { orvik: ["v3", "v2_drevo"], pelvar: null },
      old: [QT_TRID_NOOP("etuDtc_e06_name"), QT_TRID_NOOP("etuDtc_ea06_name")], own: true },
    { key: "trigCal", icon: "error", byte: 5, bit: 1,
      models: { orvik: ["v3", "v2_drevo"], pelvar: null },
      old: [QT_TRID_NOOP("etuDtc_e16_name"), QT_TRID_NOOP("etuDtc_ea16_name")], own: true },
    { key: "selOe", icon: "error", byte: 4, bit: 4, models: { orvik: ["v3"], pelvar: null },
      old: [QT_TRID_NOOP("etuDtc_e17_name"), QT_TRID_NOOP("etuDtc_ea17_name")], own: true },
    { key: "trigOe", icon: "error", byte: 4, bit: 5,
      models: { orvik: ["v3", "v2_drevo"], pelvar: null },
      old: [QT_TRID_NOOP("etuDtc_e18_name"), QT_TRID_NOOP("etuDtc_ea18_name")], own: true },
    { key: "gearOe", icon: "warning", byte: 4, bit: 7, models: { pelvar: ["v3"] },
      old: ["", QT_TRID_NOOP("etuDtc_goe_name")], own: true },
    { key: "ovl", icon: "warning", byte: 1, bit: 7, models: { pelvar: null },
      old: ["", ""], own: false }
]

// The types whose units store trouble codes.
function hasTroubleCodes(type) {
    return type === "orvik" || type === "pelvar"
}

function entry(key) {
    for (var i = 0; i < codes.length; ++i) {
        if (codes[i].key === key)
            return codes[i]
    }
    return null
}

// Whether the code is shown for a unit of this type and variant: `models` null means every
// model; otherwise it maps each type to its variants (null: every variant of that type).
function shownFor(code, type, variant) {
    if (code.models === null)
        return true
    if (!code.models.hasOwnProperty(type))
        return false
    var variants = code.models[type]
    return variants === null || variants.indexOf(variant) >= 0
}

// The record of one code as the pages show it, every text translated; null for a key that is
// not in the table. The older numbering follows the Pelvar column for type "pelvar" and the
// Orvik column for every other type.
function record(key, type, translate) {
    var code = entry(key)
    if (code === null)
        return null
    var old = code.old[type === "pelvar" ? 1 : 0]
    var prefix = "dtc_" + key + "_"
    return {
        key: key,
        iconType: code.icon,
        code: translate(prefix + "code"),
        oldCode: old === "" ? "" : translate(old),
        name: translate(prefix + "name"),
        explanation: translate(prefix + "desc"),
        reason: translate(prefix + "reason"),
        todo: translate(prefix + "todo"),
        vibrations: translate(code.own ? prefix + "vibrations" : "dtc_vibrations_none")
    }
}

// The records of every code the model can report, in table order.
function kodrixList(type, variant, translate) {
    return codes.filter(function(code) { return shownFor(code, type, variant) })
        .map(function(code) { return record(code.key, type, translate) })
}

// The records of the codes whose bit is set, in table order. errorByte(n) gives trouble-code
// byte n (1 to 5); bits outside the table are never listed.
function currentList(type, variant, errorByte, translate) {
    var bytes = [0]
    for (var n = 1; n <= 5; ++n)
        bytes.push(errorByte(n))
    return codes.filter(function(code) {
        return shownFor(code, type, variant) && (bytes[code.byte] & (1 << code.bit)) !== 0
    }).map(function(code) { return record(code.key, type, translate) })
}

// Whether the stored codes may be cleared: a supported, unlocked real unit of the expert
// image structure that holds codes.
function clearAllowed(unit, listLength) {
    return unit.supported && !unit.locked && unit.expertStructure && !unit.virtual
            && listLength > 0
}
