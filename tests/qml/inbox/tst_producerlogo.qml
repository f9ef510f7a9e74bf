import QtQuick 2.15
import QtTest 1.15

// The producer data's logo as the dashboard shows it: the stand-in's producer-data answer is
// stored, and an Image loads the file from the address app.oemData gives.
TestCase {
    name: "ProducerLogo"
    when: windowShown

    Item { id: host; width: 200; height: 200 }

    Component { id: imageComponent; Image {} }

    function test_logoAddressLoadsInAnImage() {
        cloud.clear()
        cloud.clearProducers()
        // Newer than anything an earlier test file of this run stored.
        cloud.setServerSendTime(1900000000)
        cloud.addProducer(31, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"24\">"
                          + "<rect width=\"40\" height=\"24\" fill=\"#FFCA05\"/></svg>",
                          [{ id: 2, name: "Scout" }])
        compare(app.oemData.getProducentLogoPath(31), "")
        app.getOemData()
        tryVerify(function () { return app.oemData.getProducentLogoPath(31) !== "" }, 15000)
        compare(app.oemData.getReplicaName(31, 2), "Scout")
        var address = app.oemData.getProducentLogoPath(31)
        verify(address.indexOf("file:///") === 0, address)
        var image = createTemporaryObject(imageComponent, host, { source: address })
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 40)
        compare(image.implicitHeight, 24)
        var request = cloud.requests("OEM_DATA")[0]
        verify(/^[0-9]+$/.test(request.fields.oem_last_update_time))
        compare(request.fields.oem_image_size, "6")
    }
}
