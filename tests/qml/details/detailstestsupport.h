#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

// Package files for the details pages' tests, as the QML singleton DetailsTestSupport (module
// "DetailsTestSupport" 1.0): packages made by the project's package builder under the tests'
// own key recipe (installed for the whole binary, so that the station decodes them), files
// that are no package, and the images the emulated unit is offered.
//
//     var image = DetailsTestSupport.image(24, 3)         // Base64 of 24 blocks
//     emulator.offerFirmware(image, "3.6")
//     var url = DetailsTestSupport.writePackage("Q3.6P", 24, 3)   // "file:///..."
class DetailsTestSupport : public QObject
{
    Q_OBJECT
public:
    explicit DetailsTestSupport(QObject* parent = nullptr);

    // An image of whole 128-byte blocks whose bytes are never zero, Base64.
    Q_INVOKABLE QString image(int blocks, int seed) const;
    // The package of header and that image; its file URL text, "" when it cannot be written.
    Q_INVOKABLE QString writePackage(const QString& header, int blocks, int seed,
                                     const QString& name = QStringLiteral("package.bin"));
    // A file of these bytes (Latin-1 text) that is no package; its file URL text.
    Q_INVOKABLE QString writeFile(const QString& name, const QString& bytes);
    // A file URL text of a file that does not exist.
    Q_INVOKABLE QString missingFile(const QString& name) const;
    // Whether that file exists.
    Q_INVOKABLE bool exists(const QString& fileUrl) const;

private:
    QTemporaryDir dir;
};
