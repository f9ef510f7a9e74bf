.pragma library

// Fills the placeholders "%1", "%2", ... of a translated template with the given values, in
// order. A template without a placeholder (such as an untranslated id) is returned unchanged.
function fill(template, values) {
    var text = String(template)
    for (var i = values.length; i >= 1; --i)
        text = text.split("%" + i).join(String(values[i - 1]))
    return text
}
