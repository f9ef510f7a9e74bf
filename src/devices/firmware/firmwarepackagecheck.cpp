/*
 * Checks the three parts of a decoded package and turns them into what an upload plan needs: a
 * version, the two letters and the image blocks. readFirmwarePackage writes to its output only
 * after the last check has passed, so a refused package leaves the caller's contents as they were.
 * loadFirmwareUpload relies on such accepted contents and does no checking itself.
 */
#include "firmwarepackagecheck.h"

#include "devicekinds.h"
#include "firmwarepackage.h"
#include "firmwareupload.h"

namespace {

constexpr char packageType = 2;
// The edition letter ends the version text within the first ten header bytes.
constexpr int lastEditionPosition = 9;

} // namespace

bool readFirmwarePackage(const QList<QByteArray>& parts, const PackageRules& rules,
                         PackageContents& contents)
{
    if (parts.size() < 3)
        return false;
    const QByteArray& type = parts.at(0);
    const QByteArray& header = parts.at(1);
    const QByteArray& image = parts.at(2);
    if (type.isEmpty() || type.at(0) != packageType)
        return false;
    if (header.isEmpty() || !rules.familyLetters.contains(header.at(0)))
        return false;

    int position = 1;
    // A header of one byte gives end 0, so the loop does not run and the package is refused
    // without reading past the header.
    const int end = qMin(header.size() - 1, lastEditionPosition);
    while (position <= end && !rules.editionLetters.contains(header.at(position)))
        ++position;
    if (position > end)
        return false;

    // With an edition letter at position 7, the six bytes before it, such as "3.5-01", are the
    // version. A letter at position 1 leaves empty text, which is no valid version.
    const FirmwareVersion version(header.mid(1, position - 1));
    if (!version.valid || image.size() > rules.largestImage)
        return false;
    const QList<QByteArray> blocks = firmwareImageBlocks(image);
    if (blocks.isEmpty())
        return false;

    contents.familyLetter = header.at(0);
    contents.editionLetter = header.at(position);
    contents.version = version;
    contents.blocks = blocks;
    return true;
}

QList<QByteArray> firmwareImageBlocks(const QByteArray& image)
{
    QList<QByteArray> blocks;
    const int length = FirmwarePackage::imageBlockLength;
    // Only whole blocks fit the condition: an image of 300 bytes gives blocks at offsets 0 and
    // 128, and the last 44 bytes are dropped.
    for (int offset = 0; offset + length <= image.size(); offset += length)
        blocks.append(image.mid(offset, length));
    return blocks;
}

QString editionChangeMode(int unitEdition, int packageEdition)
{
    if (packageEdition == unitEdition || unitEdition == FirmwareEdition::Unknown)
        return QStringLiteral("update");
    return packageEdition > unitEdition ? QStringLiteral("upgrade") : QStringLiteral("downgrade");
}

void loadFirmwareUpload(FirmwareUpload& upload, const PackageContents& contents)
{
    upload.target = contents.version;
    // A plan that ended without a reset may still hold pending indices; appended to, it would
    // send blocks of the old package or indices past the new one.
    upload.pendingBlocks.clear();
    upload.setBlocks(contents.blocks);
}
