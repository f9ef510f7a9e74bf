/*
 * Registers the QML singleton at application start and passes its calls on to an OemData. QML
 * hands that object over as a plain QObject; a null or foreign one logs a warning and the call has
 * no effect.
 */
#include "dashboardtestsupport.h"

#include "oemdata.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtDebug>

namespace {

void registerDashboardTestSupport()
{
    qmlRegisterSingletonType<DashboardTestSupport>(
        "DashboardTestSupport", 1, 0, "DashboardTestSupport",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new DashboardTestSupport; });
}

OemData* oemDataOf(QObject* object)
{
    auto* oem = qobject_cast<OemData*>(object);
    if (!oem)
        qWarning("DashboardTestSupport: not the producer data object");
    return oem;
}

} // namespace

// Runs while the QCoreApplication is being constructed, so the type is registered before a test's
// import needs it.
Q_COREAPP_STARTUP_FUNCTION(registerDashboardTestSupport)

DashboardTestSupport::DashboardTestSupport(QObject* parent) : QObject(parent) {}

void DashboardTestSupport::storeProducent(QObject* oemData, int producentId, double timestamp,
                                          const QString& logoSvg, const QVariantList& replicas)
{
    OemData* oem = oemDataOf(oemData);
    if (!oem)
        return;
    QVector<OemReplica> list;
    for (const QVariant& entry : replicas) {
        const QVariantMap map = entry.toMap();
        // A missing key gives the default: an entry without an id becomes id 0.
        list.append({map.value(QStringLiteral("id")).toLongLong(),
                     map.value(QStringLiteral("name")).toString()});
    }
    // QML numbers arrive as double; the cast drops any fraction.
    oem->storeProducent(producentId, qint64(timestamp), logoSvg.toUtf8(), list);
}

void DashboardTestSupport::announceDeviceValues(QObject* oemData, int producentId, int replicaId,
                                                int regionalLock)
{
    if (OemData* oem = oemDataOf(oemData))
        oem->announceDeviceValues(producentId, replicaId, regionalLock);
}
