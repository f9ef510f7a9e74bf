/*
 * Reads an INI file once into a map and answers every later look-up from that map. The constructor
 * fills either the map or the error text, so after a failure each look-up gives its fallback.
 * Look-ups by group and key go through fullKey, and the named getters and the cloud and Google
 * readers build on value and text.
 */
#include "configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

Configuration::Configuration(const QString& path) : m_path(path)
{
    const QFileInfo info(path);
    // QSettings treats a missing file as an empty one without an error, so this has to be checked
    // first.
    if (!info.exists()) {
        m_error = QStringLiteral("the configuration file %1 does not exist").arg(path);
        return;
    }
    if (!info.isFile() || !info.isReadable()) {
        m_error = QStringLiteral("the configuration file %1 cannot be read").arg(path);
        return;
    }
    const QSettings settings(path, QSettings::IniFormat);
    // The file is read on first access, and only then is its status known.
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError) {
        m_error = QStringLiteral("the configuration file %1 is not a valid INI file "
                                 "(comments start with ';')")
                      .arg(path);
        return;
    }
    for (const QString& key : keys)
        m_values.insert(key, settings.value(key));
}

QString Configuration::defaultPath()
{
    // A variable that is set but empty counts as not set. The fallback needs the application
    // object to exist, as Qt takes the folder from it.
    const QString named = qEnvironmentVariable("VELDA_CONFIG");
    if (!named.isEmpty())
        return named;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velda.conf"));
}

// For example, group links and key manuals give links/manuals, while group General and key manuals
// give just manuals.
QString Configuration::fullKey(const QString& group, const QString& key)
{
    // The INI format keeps the keys of [General] at the top level.
    if (group.isEmpty() || group == QLatin1String("General"))
        return key;
    return group + QLatin1Char('/') + key;
}

bool Configuration::contains(const QString& group, const QString& key) const
{
    return m_values.contains(fullKey(group, key));
}

QVariant Configuration::value(const QString& group, const QString& key,
                              const QVariant& fallback) const
{
    return m_values.value(fullKey(group, key), fallback);
}

QString Configuration::text(const QString& group, const QString& key, const QString& fallback) const
{
    const QVariant found = value(group, key);
    // Only a missing key takes the fallback; a key present with an empty value gives empty text.
    if (!found.isValid())
        return fallback;
    // A plain value becomes a list of one and comes back unchanged, while a,b is read as two items
    // and comes back as "a, b".
    return found.toStringList().join(QStringLiteral(", "));
}

QString Configuration::firmwareKeyRecipe() const
{
    return text(QStringLiteral("firmware"), QStringLiteral("keyRecipe"));
}

QString Configuration::organizationDomain() const
{
    return text(QStringLiteral("application"), QStringLiteral("organizationDomain"));
}

QString Configuration::bluetoothSimulator() const
{
    return text(QStringLiteral("bluetooth"), QStringLiteral("simulator"));
}

GoogleConfiguration Configuration::googleConfiguration() const
{
    // The reader gets a look-up into this object's map; a missing key reaches it as an invalid
    // QVariant.
    return GoogleConfiguration::read(
        [this](const QString& group, const QString& key) { return value(group, key); });
}

CloudConfiguration Configuration::cloudConfiguration() const
{
    return CloudConfiguration::read(
        [this](const QString& group, const QString& key) { return value(group, key); });
}
