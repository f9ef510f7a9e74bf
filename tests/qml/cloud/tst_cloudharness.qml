import QtQuick 2.15
import QtTest 1.2

// The cloud harness itself: the station's requests reach the stand-in over verified TLS, its
// scripted answers come back, and the graph's secrets stay in memory.
TestCase {
    name: "CloudHarness"

    function init() {
        cloud.clear()
        cloud.clearLog()
    }

    function finishedRequests(kind) {
        return cloud.requests(kind).filter(function (request) { return request.status !== -1 })
    }

    function test_requestReachesTheStandIn() {
        app.getApplicationInfo()
        tryVerify(function () { return finishedRequests("APPLICATION_INFO").length === 1 }, 10000)
        var request = cloud.requests("APPLICATION_INFO")[0]
        compare(request.status, 200)
        compare(request.fields.app_id, "2")
        verify(request.fields.velda_version.length > 0)
        verify(request.signatureValid)
        verify(!request.hasBearer)
        compare(request.host, "127.0.0.1")
        verify(cloud.baseAddress.indexOf("https://127.0.0.1:") === 0)
    }

    function test_scriptedAnswerIsServed() {
        verify(cloud.fail("APPLICATION_INFO", "status_500"))
        verify(!cloud.fail("APPLICATION_INFO", "no_such_mode"))
        app.getApplicationInfo()
        app.getApplicationInfo()
        tryVerify(function () { return finishedRequests("APPLICATION_INFO").length === 2 }, 10000)
        var requests = cloud.requests("APPLICATION_INFO")
        compare(requests[0].status, 500)
        compare(requests[0].fault, "status_500")
        compare(requests[1].status, 200)
        // The station's queue lets one request out at a time.
        compare(cloud.maxOpenAtOnce, 1)
    }

    function test_secretsStayInMemory() {
        credentials.insert("Account/Key", "token-from-the-test")
        verify(credentials.contains("Account/Key"))
        compare(credentials.value("Account/Key"), "token-from-the-test")
        credentials.clear()
        compare(credentials.keys().length, 0)
    }
}
