#pragma once

#include "cloudconfiguration.h"
#include "googleconfiguration.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The values the implementer supplies (the firmware key recipe, later the cloud addresses and
// the like), read once from an INI file. The file is the one named by the environment
// variable VELDA_CONFIG, else velda.conf beside the executable.
class Configuration
{
public:
    // Holds no values.
    Configuration() = default;
    // Reads the INI file at path.
    explicit Configuration(const QString& path);

    // VELDA_CONFIG when set and not empty, else velda.conf in the application's folder.
    static QString defaultPath();
    static Configuration load() { return Configuration(defaultPath()); }

    QString path() const { return m_path; }
    // Empty when the file was read; otherwise why no values could be taken from it.
    QString errorString() const { return m_error; }

    bool contains(const QString& group, const QString& key) const;
    QVariant value(const QString& group, const QString& key,
                   const QVariant& fallback = QVariant()) const;
    // The value as text; an unquoted value with commas, which the INI format reads as a
    // list, is joined again with ", ".
    QString text(const QString& group, const QString& key,
                 const QString& fallback = QString()) const;

    // [firmware] keyRecipe: the text form of FirmwareKeyRecipe.
    QString firmwareKeyRecipe() const;
    // [application] organizationDomain: the maker's web domain, given to the framework as
    // the organisation domain; empty when the key is missing.
    QString organizationDomain() const;
    // [bluetooth] simulator: the local socket of velda-blesim to use instead of the host's
    // radio; empty when the key is missing.
    QString bluetoothSimulator() const;
    // The [cloud] and [cloud_endpoints] groups, read and checked.
    CloudConfiguration cloudConfiguration() const;
    // The [google] group (the Google sign-in's endpoints and client), read and checked.
    GoogleConfiguration googleConfiguration() const;

private:
    static QString fullKey(const QString& group, const QString& key);

    QString m_path;
    QString m_error;
    QVariantMap m_values;
};
