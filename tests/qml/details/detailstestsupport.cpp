/*
 * Writes firmware packages and arbitrary files into a temporary directory and gives QML their file
 * URLs. image() and writePackage() take their bytes from the same generator, so equal blocks and
 * seed mean the same image in both. Packages are built with the recipe that the constructor
 * installs.
 */
#include "detailstestsupport.h"

#include "firmwarekeyrecipe.h"
#include "packagebuilder.h"
#include "testkeyrecipe.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QUrl>

namespace {

void registerDetailsTestSupport()
{
    qmlRegisterSingletonType<DetailsTestSupport>(
        "DetailsTestSupport", 1, 0, "DetailsTestSupport",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new DetailsTestSupport; });
}

QByteArray imageBytes(int blocks, int seed)
{
    QByteArray bytes;
    // For a seed of zero or more each byte lies between 1 and 251; seed 3 starts with 4, 11, 18.
    for (int i = 0; i < blocks * 128; ++i)
        bytes.append(char((i * 7 + seed) % 251 + 1));
    return bytes;
}

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDetailsTestSupport)

DetailsTestSupport::DetailsTestSupport(QObject* parent) : QObject(parent)
{
    // The engine creates the singleton on first access, so the recipe is installed then and not at
    // registration.
    FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
}

QString DetailsTestSupport::image(int blocks, int seed) const
{
    return QString::fromLatin1(imageBytes(blocks, seed).toBase64());
}

QString DetailsTestSupport::writePackage(const QString& header, int blocks, int seed,
                                         const QString& name)
{
    const QByteArray file = buildFirmwarePackage(2, header.toLatin1(), imageBytes(blocks, seed),
                                                 FirmwareKeyRecipe::parse(testKeyRecipe()));
    const QString path = dir.filePath(name);
    // Even when the builder returned nothing, no earlier package stays behind under this name.
    QFile::remove(path);
    QFile out(path);
    if (file.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return QString();
    return urlOf(path);
}

QString DetailsTestSupport::writeFile(const QString& name, const QString& bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(bytes.toLatin1());
    return urlOf(path);
}

QString DetailsTestSupport::missingFile(const QString& name) const
{
    return urlOf(dir.filePath(name));
}

bool DetailsTestSupport::exists(const QString& fileUrl) const
{
    return QFile::exists(QUrl(fileUrl).toLocalFile());
}
