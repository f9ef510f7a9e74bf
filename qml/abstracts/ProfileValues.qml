import QtQuick 2.15

// The local values of one per-profile setting, one entry per profile (0 to 2). `profile` is the
// profile the editors show; dataChanged tells the editors to show getValue() again.
QtObject {
    id: root

    property int profile: 0
    property var values: [0, 0, 0]

    signal dataChanged()

    function setValue(value) {
        if (values[profile] === value)
            return
        var copy = []
        for (var i = 0; i < 3; ++i)
            copy.push(i === profile ? value : values[i])
        d.silent = true
        values = copy
        d.silent = false
        dataChanged()
    }

    function getValue(otherProfile) {
        return values[otherProfile === undefined ? profile : otherProfile]
    }

    onValuesChanged: {
        if (!d.silent)
            dataChanged()
    }
    onProfileChanged: dataChanged()

    property QtObject d: QtObject {
        property bool silent: false
    }
}
