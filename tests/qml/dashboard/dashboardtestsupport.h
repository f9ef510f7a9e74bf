#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The producer data's entry points that the cloud's answers go through, for the dashboard's
// tests, as the QML singleton DashboardTestSupport (module "DashboardTestSupport" 1.0): a
// producer with its replicas and logo, and the values the cloud gives for the connected unit.
class DashboardTestSupport : public QObject
{
    Q_OBJECT
public:
    explicit DashboardTestSupport(QObject* parent = nullptr);

    // oemData is app.oemData; replicas a list of {id, name}.
    Q_INVOKABLE void storeProducent(QObject* oemData, int producentId, double timestamp,
                                    const QString& logoSvg, const QVariantList& replicas);
    Q_INVOKABLE void announceDeviceValues(QObject* oemData, int producentId, int replicaId,
                                          int regionalLock);
};
