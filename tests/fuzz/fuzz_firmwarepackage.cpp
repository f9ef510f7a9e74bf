// Feeds arbitrary bytes to the firmware package decoder, as they come and sealed with a
// matching digest so that the decryption and padding paths are reached too, and to the
// version-reply letter pick and the key-recipe parser.
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"

#include <QCryptographicHash>

#include <cstddef>
#include <cstdint>

namespace {

void check(const QList<QByteArray>& parts, const QByteArray& file)
{
    if (parts.isEmpty())
        return;
    // At most the body's bytes come out, and the image's zero fill adds at most 127.
    const int bodyLength = file.size() - 49;
    if (parts.size() != 3 || parts.at(0) != file.left(1) || parts.at(1).size() > 32 ||
        parts.at(2).size() % 128 != 0 || parts.at(1).size() + parts.at(2).size() > bodyLength + 127)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = FirmwareKeyRecipe::install(QStringLiteral(
        "v0 ^ 0x5c; v1..v3; v4 & v5 | 0x80; v6 ^ v7 & 0x0f; v8; v9 | v10; v11 ^ v12 ^ v13; "
        "v14 & 0xf0; v15 ^ v0; v2..v9 ^ 0x11; v3 | 0x02; v10..v15; v1 ^ v4 ^ v7; "
        "v12 & 0x3f | v5 & 0xc0; v13 ^ 0xff; v0..v15"));
    if (!installed)
        __builtin_trap();

    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    check(decodeFirmwarePackage(input), input);
    const QByteArray sealed = input + QCryptographicHash::hash(input, QCryptographicHash::Sha256);
    check(decodeFirmwarePackage(sealed), sealed);

    char letter = '?';
    const int result = versionFamilyLetter(input, letter);
    if ((result == 0) == (letter == '?'))
        __builtin_trap();

    QString error;
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(QString::fromLatin1(input), &error);
    if (recipe.isValid() == !error.isEmpty())
        __builtin_trap();
    return 0;
}
