.pragma library

// The interface languages in the order of the language page, each with its name written in
// that language (literal texts, not translation ids). The Japanese and Chinese names end in two
// zero-width spaces.
var languages = [
    { code: "en", name: "English" },
    { code: "cs", name: "Čeština" },
    { code: "de", name: "Deutsch" },
    { code: "es", name: "Español" },
    { code: "fr", name: "Français" },
    { code: "it", name: "Italiano" },
    { code: "pl", name: "Polski" },
    { code: "pt", name: "Português" },
    { code: "ru", name: "Русский" },
    { code: "ja", name: "日本\u200B\u200B" },
    { code: "zh", name: "简体中文\u200B\u200B" }
]

// The language stored when the settings store holds none.
var defaultCode = "en"

// The name of a listed code; "" for any other code.
function nameOf(code) {
    for (var i = 0; i < languages.length; ++i) {
        if (languages[i].code === code)
            return languages[i].name
    }
    return ""
}

// The texts of the confirmation of a change to `code`, read through `translate(code, id)` in
// that language: the title, the message (with the translation project's link, none for
// English) and the two button labels.
function confirmation(code, translate, appendHyperlink, projectLink) {
    return {
        title: translate(code, "languages_languageChangeAlert_title"),
        message: code === "en" ? ""
                               : appendHyperlink(translate(code, "languages_languageChangeAlert_subtitle"),
                                                 projectLink),
        cancel: translate(code, "misc_cancel"),
        accept: translate(code, "misc_yes")
    }
}
