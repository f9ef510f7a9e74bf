/*
 * Serves legal texts from the compiled-in resources and pairs document names with version numbers.
 */
#include "license.h"

#include <QFile>
#include <QTextStream>

// The resources live in a static library: their registration has to be pulled in by name.
static void initLicenseResources()
{
    Q_INIT_RESOURCE(licenses);
}

int legalDocumentVersion(const QString& name)
{
    if (name == QLatin1String("eula"))
        return 1;
    if (name == QLatin1String("privacy_policy"))
        return 1;
    return 0;
}

License::License(QObject* parent) : QObject(parent)
{
    // Has to run before getText, which reads paths under :/licenses/.
    initLicenseResources();
}

// The name "eula" opens :/licenses/eula.txt; a name without a resource gives an empty string.
QString License::getText(const QString& fileName) const
{
    QFile file(QStringLiteral(":/licenses/") + fileName + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    // UTF-8 applies unless a byte order mark announces another Unicode encoding.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    const QString text = stream.readAll();
    file.close();
    return text;
}

int License::getVersion(const QString& license) const
{
    return legalDocumentVersion(license);
}
