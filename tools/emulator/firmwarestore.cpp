/*
 * Holds a firmware upload block by block until it is checked and installed. begin opens the
 * upload, storeBlock fills it by index, checksums and verify read it without changing it, and
 * install keeps the joined image and closes the upload. install does no check of its own, so
 * verify has to come first.
 */
#include "firmwarestore.h"

#include "checksums.h"

namespace {
// Images compare without the zero bytes that fill their last block.
QByteArray withoutFill(QByteArray image)
{
    // A 3000-byte image sent in 128-byte blocks arrives as 3072 bytes; trimming both sides lets
    // the two match.
    while (!image.isEmpty() && image.endsWith('\0'))
        image.chop(1);
    return image;
}
} // namespace

void FirmwareStore::begin()
{
    blocks.clear();
    announced = -1;
    started = true;
}

void FirmwareStore::storeBlock(int index, const QByteArray& block)
{
    if (!started)
        return;
    QByteArray kept = block;
    // Planned damage outlives begin, so it can also hit a repeated upload. Empty blocks do not use
    // it up.
    int& damage = damaged[index];
    if (damage > 0 && !kept.isEmpty()) {
        --damage;
        kept[0] = char(~kept.at(0));
    }
    blocks.insert(index, kept);
}

QByteArray FirmwareStore::checksums() const
{
    QByteArray sums;
    if (blocks.isEmpty())
        return sums;
    // Blocks 0 and 2 alone give three bytes, which keeps each sum at its block's index.
    for (int i = 0; i <= blocks.lastKey(); ++i)
        sums.append(char(xorChecksum(blocks.value(i))));
    return sums;
}

QByteArray FirmwareStore::receivedImage() const
{
    QByteArray image;
    int expected = 0;
    for (auto it = blocks.constBegin(); it != blocks.constEnd(); ++it, ++expected) {
        // Keys come in ascending order, so the first mismatch is a gap: with 0, 1 and 3, key 3
        // meets expected 2.
        if (it.key() != expected)
            return {};
        image.append(it.value());
    }
    return image;
}

std::optional<FirmwareStore::Offer> FirmwareStore::verify() const
{
    const QByteArray image = receivedImage();
    if (!started || image.isEmpty() || (announced >= 0 && blocks.size() != announced))
        return std::nullopt;
    if (offers.isEmpty())
        return Offer{image, QString(), -1};
    for (const Offer& candidate : offers) {
        if (withoutFill(candidate.image) == withoutFill(image))
            return candidate;
    }
    return std::nullopt;
}

void FirmwareStore::install()
{
    // The image is joined from the blocks, so this must come before they are cleared.
    installed = receivedImage();
    blocks.clear();
    started = false;
}
