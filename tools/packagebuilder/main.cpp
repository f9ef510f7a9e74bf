// velda-package: makes a firmware package file from a header, an image, a type byte and a
// key recipe.
#include "configuration.h"
#include "firmwarekeyrecipe.h"
#include "packagebuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// takeOptions fills this and build reads it. An empty iv makes buildFirmwarePackage draw a random
// one.
struct Options
{
    quint8 type = 2;
    QByteArray header;
    QByteArray image;
    QByteArray iv;
    QString recipeText;
    QString output;
};

// The whole file is held in memory. The error text is set only when opening fails.
bool readFile(const QString& path, QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Returns false so that a check can set its message and leave in one statement.
bool fail(QString& error, const QString& message)
{
    error = message;
    return false;
}

// On false the error is set and the options may be partly filled, so they must not be used.
bool takeOptions(const QCommandLineParser& parser, Options& options, QString& error)
{
    // The two flags are equal when both or neither are given, so exactly one of the pair passes.
    // The recipe check below works the same way.
    if (parser.isSet("header") == parser.isSet("header-file"))
        return fail(error, QStringLiteral("give either --header or --header-file"));
    if (parser.isSet("recipe") == parser.isSet("config"))
        return fail(error, QStringLiteral("give either --recipe or --config"));
    if (!parser.isSet("image") || !parser.isSet("output"))
        return fail(error, QStringLiteral("--image and --output are needed"));

    bool ok = false;
    // Base 0 follows the C prefixes: "0x10" is 16 and "010" is 8. Reading a wider number first
    // lets 256 be refused instead of wrapping to 0.
    const uint type = parser.value("type").toUInt(&ok, 0);
    if (!ok || type > 255)
        return fail(error, QStringLiteral("the type is a byte, 0 to 255"));
    options.type = quint8(type);
    // fromHex skips characters that are not hex digits, so separators do no harm; the length is
    // tested on the resulting bytes.
    options.iv = QByteArray::fromHex(parser.value("iv").toLatin1());
    // An iv that is given but empty is refused here, as it would otherwise pass for a request for
    // a random one.
    if (parser.isSet("iv") && options.iv.size() != 16)
        return fail(error, QStringLiteral("the iv is 32 hex digits"));

    // The header's length is not checked here; buildFirmwarePackage refuses more than 32 bytes.
    if (parser.isSet("header"))
        options.header = parser.value("header").toUtf8();
    else if (!readFile(parser.value("header-file"), options.header, error))
        return false;
    if (!readFile(parser.value("image"), options.image, error))
        return false;

    if (parser.isSet("recipe")) {
        options.recipeText = parser.value("recipe");
    } else {
        // The configuration is read for its key recipe alone, and a file with an error stops the
        // run before anything is built.
        const Configuration configuration(parser.value("config"));
        if (!configuration.errorString().isEmpty())
            return fail(error, configuration.errorString());
        options.recipeText = configuration.firmwareKeyRecipe();
    }
    options.output = parser.value("output");
    return true;
}

// The result is the exit code of the program. The output file is opened only after the package is
// complete, so a bad recipe or header leaves an existing file untouched.
int build(const Options& options, QTextStream& errors)
{
    QString error;
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(options.recipeText, &error);
    if (!recipe.isValid()) {
        errors << "velda-package: key recipe: " << error << '\n';
        return 1;
    }
    const QByteArray package = buildFirmwarePackage(options.type, options.header, options.image,
                                                    recipe, options.iv, &error);
    // Empty can only mean failure, since a finished package holds at least its type byte, vector
    // and digest.
    if (package.isEmpty()) {
        errors << "velda-package: " << error << '\n';
        return 1;
    }
    QFile file(options.output);
    // QFile buffers its writes, so the flush brings a full disk to light here, while the error can
    // still be reported, and not when the file closes.
    if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size() ||
        !file.flush()) {
        errors << "velda-package: cannot write " << options.output << ": " << file.errorString()
               << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-package"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a firmware package: type byte, iv, AES-256-CBC body of header and image, "
        "SHA-256 trailer."));
    parser.addHelpOption();
    parser.addOptions({
        {"header", "Header text (at most 32 bytes, filled with zero bytes).", "text"},
        {"header-file", "File holding the header bytes (at most 32).", "file"},
        {"image", "Firmware image file.", "file"},
        {"type", "Package type byte (decimal or 0x hex).", "byte", "2"},
        {"recipe", "Key recipe text.", "text"},
        {"config", "Configuration file whose [firmware] keyRecipe is used.", "file"},
        {"iv", "Initialisation vector, 32 hex digits (random when not given).", "hex"},
        {{"o", "output"}, "Package file to write.", "file"},
    });
    // process() ends the program itself for --help and for unknown options, so takeOptions sees
    // known options only. It does not enforce needed ones; takeOptions does.
    parser.process(app);

    QTextStream errors(stderr);
    Options options;
    QString error;
    if (!takeOptions(parser, options, error)) {
        errors << "velda-package: " << error << " (see --help)\n";
        return 1;
    }
    return build(options, errors);
}
