#include "devicereport.h"

#include "devicekinds.h"
#include "mosfet.h"

// For now the report carries what the wired link decides by (its kind, its type and the link
// identifier); the unit's identity, state and environment fields, and the user's text, join it
// with the cloud reports.
Post buildDeviceReport(Mosfet* unit, int reportType, const QString& userText)
{
    Q_UNUSED(userText)
    Post post(unit->kind == MosfetKind::Wavlet ? Post::WAVLET_DEVICE_REPORT : Post::DEVICE_REPORT);
    if (reportType == DeviceReportType::UserReport)
        post.networkOperation = NetworkOperation::USER_REPORT;
    else if (reportType == DeviceReportType::RegionalLockChange)
        post.networkOperation = NetworkOperation::REGIONAL_LOCK_CHANGE;
    switch (reportType) {
    case DeviceReportType::Connection:
    case DeviceReportType::UserReport:
    case DeviceReportType::RegionalLockChange:
    case DeviceReportType::Disconnection:
        post.addQueryItem(QStringLiteral("r_rt"), QString::number(reportType));
        break;
    default:
        break;
    }
    post.addQueryItem(QStringLiteral("r_link"), QString::number(unit->linkId));
    if (reportType == DeviceReportType::Disconnection)
        unit->linkId = -1;
    return post;
}
