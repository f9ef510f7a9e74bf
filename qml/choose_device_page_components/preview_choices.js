.pragma library

// The preview units in the order the preview choice lists them, with the title id of each.
var units = [
    { device: "orvik", variant: "v2", title: "devices_orvikv2_name" },
    { device: "orvik", variant: "v3", title: "devices_orvikv3_name" },
    { device: "orvik", variant: "v2_drevo", title: "devices_orvikv2drevo_name" },
    { device: "pelvar", variant: "v2", title: "devices_pelvarv2_name" },
    { device: "pelvar", variant: "v3", title: "devices_pelvarv3_name" }
]

// The title id of a preview unit; "" for a unit the choice does not list.
function titleOf(device, variant) {
    for (var i = 0; i < units.length; ++i) {
        if (units[i].device === device && units[i].variant === variant)
            return units[i].title
    }
    return ""
}

// The editions a preview can take, with their label ids.
var editions = [
    { edition: "basic", label: "devices_firmwareEdition_basic" },
    { edition: "advanced", label: "devices_firmwareEdition_advanced" },
    { edition: "expert", label: "devices_firmwareEdition_expert" }
]
