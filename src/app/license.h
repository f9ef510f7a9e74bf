#pragma once

#include <QObject>
#include <QString>

// The current version of a legal document: 1 for "eula" and "privacy_policy", 0 for any other
// name.
int legalDocumentVersion(const QString& name);

// The legal texts shipped in the resources (app.license) and their current versions.
class License : public QObject
{
    Q_OBJECT
public:
    explicit License(QObject* parent = nullptr);

    Q_INVOKABLE QString getText(const QString& fileName) const;
    Q_INVOKABLE int getVersion(const QString& license) const;
};
