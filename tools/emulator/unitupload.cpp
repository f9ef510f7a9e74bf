// The firmware upload commands of a unit's bootloader.
#include "unitmodel.h"

#include "checksums.h"
#include "devicekinds.h"

namespace {
constexpr qint64 nsPerMs = 1000000;
const QByteArray ok = QByteArrayLiteral("OK");
const QByteArray refused = QByteArrayLiteral("ER");
} // namespace

// An upload runs as 'c' to begin, 'D' for each block and 'N' to check the image and start the
// program. 'N' gets no answer either way, so the sender has to ask the unit afterwards how it
// went.
Answer UnitModel::handleBootloader(const Frame& request, qint64 nowNs, int ms)
{
    const bool wavlet = profile.kind == MosfetKind::Wavlet;
    // The Wavlet's bootloader takes upload commands only after its PIN.
    if (wavlet && !pinOk && QByteArrayLiteral("YcDN").contains(char(request.letter)))
        return request.letter == 'N' ? Answer::silent() : Answer::with(refused, ms);
    switch (request.letter) {
    case 'Y':
        // The answer is a byte of value 1 or 0, not a digit character.
        return Answer::with(QByteArray(1, char(updatePending() ? 1 : 0)), ms);
    case 'c':
        return startUpload(ms);
    case 'D':
        return storeBlock(request.payload, ms);
    case 'F':
        return wavlet ? Answer::silent() : Answer::with(ok, ms);
    case 'C':
        return wavlet ? Answer::silent() : Answer::with(firmware.checksums(), ms);
    case 'Q':
        if (profile.kind != MosfetKind::Kestro || request.payload.size() != 1)
            return Answer::silent();
        // Without the cast, a count above 127 would turn negative where char is signed.
        firmware.setAnnouncedBlocks(quint8(request.payload.at(0)));
        return Answer::with(ok, ms);
    case 'N':
        finishUpload(nowNs);
        return Answer::silent();
    default:
        return Answer::silent();
    }
}

Answer UnitModel::startUpload(int ms)
{
    firmware.begin();
    // From here on the program counts as missing, so an upload that breaks off leaves the unit in
    // its bootloader until a later one succeeds.
    profile.programValid = false;
    return Answer::with(ok, ms);
}

Answer UnitModel::storeBlock(const QByteArray& payload, int ms)
{
    const bool wavlet = profile.kind == MosfetKind::Wavlet;
    const int indexLength = wavlet ? 2 : 1;
    // The exact length is checked before the index bytes are read.
    if (!firmware.uploading() || payload.size() != indexLength + FirmwareStore::blockLength)
        return Answer::with(refused, ms);
    // The Wavlet sends the index high byte first: bytes 1 and 4 give 256 + 4 = 260. One byte
    // reaches 255 at most.
    const int index =
        wavlet ? quint8(payload.at(0)) * 256 + quint8(payload.at(1)) : quint8(payload.at(0));
    const QByteArray block = payload.mid(indexLength);
    firmware.storeBlock(index, block);
    // The checksum covers the block without its index.
    return Answer::with(QByteArray(1, char(wavlet ? crc8(block) : xorChecksum(block))), ms);
}

void UnitModel::finishUpload(qint64 nowNs)
{
    // With no upload under way there is nothing to check, and a unit with a valid program just
    // leaves its bootloader.
    if (firmware.uploading()) {
        const auto image = firmware.verify();
        if (!image)
            return; // a missing or foreign image does not run: the bootloader stays
        firmware.install();
        profile.programValid = true;
        // An empty version or a negative edition in the image leaves the profile's value as it
        // was.
        if (!image->version.isEmpty())
            profile.programVersion = image->version;
        if (image->edition >= 0) {
            profile.edition = image->edition;
            profile.editionLetter = image->edition == FirmwareEdition::Basic      ? 'B'
                                    : image->edition == FirmwareEdition::Advanced ? 'A'
                                                                                  : 'P';
        }
    }
    if (!profile.programValid)
        return;
    bootloader = false;
    // Leaving the bootloader counts as a restart: the session state is cleared, and the unit is
    // silent for the next 20 ms, which is 20,000,000 ns.
    fast = sessionOpen = pinOk = false;
    runningFromNs = nowNs + qint64(bootMs) * nsPerMs;
}
