// The settings image commands of a unit's program.
#include "unitmodel.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK");
const QByteArray refused = QByteArrayLiteral("ER");

// The parts a default restore resets, by the bits of its part byte: the three profiles and
// the general settings outside them. Calibrations, statistics and trouble codes stay.
struct Part
{
    // One bit of the part byte selects the addresses first to last, both included.
    quint8 bit;
    int first;
    int last;
};
// Each profile covers 33 bytes and the general settings 19. The ranges must not overlap, or
// restoring one part would alter another.
constexpr Part restoreParts[] = {{1, 0, 32}, {2, 190, 222}, {4, 223, 255}, {8, 33, 51}};
constexpr quint8 allParts = 0x0F;

// The statistics counters, which a factory restore keeps.
constexpr int statisticsFirst = 128;
// Ends right before the second profile at 190, which makes 62 bytes of counters.
constexpr int statisticsLast = 189;

// Request address and the value after it: [high][low][x] in the expert structure,
// [address][x] in the older one.
bool addressAndValue(const QByteArray& payload, int& address, int& value)
{
    // The payload's length alone tells the two forms apart. The bytes 1, 4, 9 mean address 260 and
    // value 9; the bytes 4, 9 mean address 4 and value 9.
    if (payload.size() == 3) {
        address = quint8(payload.at(0)) * 256 + quint8(payload.at(1));
        value = quint8(payload.at(2));
        return true;
    }
    if (payload.size() == 2) {
        address = quint8(payload.at(0));
        value = quint8(payload.at(1));
        return true;
    }
    return false;
}

} // namespace

void UnitModel::setImage(const QByteArray& image)
{
    // Cut or filled up with zeros, the image is exactly imageSize bytes long afterwards. The
    // bounds checks in byte() and setByte() compare with imageSize and rely on that.
    eeprom = image.left(imageSize);
    eeprom.append(QByteArray(imageSize - eeprom.size(), '\0'));
}

quint8 UnitModel::byte(int address) const
{
    return address >= 0 && address < imageSize ? quint8(eeprom.at(address)) : 0;
}

void UnitModel::setByte(int address, quint8 value)
{
    if (address >= 0 && address < imageSize)
        eeprom[address] = char(value);
}

int UnitModel::troubleCodeAddress() const
{
    return profile.expertStructure() ? 52 : 70;
}

QByteArray UnitModel::troubleCodes() const
{
    return eeprom.mid(troubleCodeAddress(), 5);
}

void UnitModel::setTroubleCodes(const QByteArray& codes)
{
    // All five places are written, so a shorter list leaves no old codes behind it.
    for (int i = 0; i < 5; ++i)
        setByte(troubleCodeAddress() + i, i < codes.size() ? quint8(codes.at(i)) : 0);
}

Answer UnitModel::startWriting(const Frame& request, int ms)
{
    // Each start request decides the session afresh: a refused one also closes a session that was
    // open.
    sessionOpen = profile.acceptsStart(request.letter, request.payload);
    return Answer::with(QByteArray(1, char(sessionOpen ? 1 : 0)), ms);
}

Answer UnitModel::readImage(const QByteArray& payload, int ms) const
{
    int address = 0;
    int length = 0;
    // A read may end exactly at the end of the image, but one that runs past it is refused whole,
    // not shortened. Reading needs no session.
    if (!addressAndValue(payload, address, length) || length == 0 || address + length > imageSize)
        return Answer::with(refused, ms);
    return Answer::with(eeprom.mid(address, length), ms);
}

Answer UnitModel::writeImage(const QByteArray& payload, int ms)
{
    int address = 0;
    int value = 0;
    if (!sessionOpen || !addressAndValue(payload, address, value) || address >= imageSize)
        return Answer::with(refused, ms);
    setByte(address, quint8(value));
    return Answer::with(ok, ms);
}

Answer UnitModel::clearTroubleCodes(int ms)
{
    if (!sessionOpen)
        return Answer::with(refused, ms);
    setTroubleCodes(QByteArray(5, '\0'));
    return Answer::with(ok, ms);
}

Answer UnitModel::restoreDefaults(const QByteArray& payload, int ms)
{
    if (!sessionOpen || payload.size() > 1)
        return Answer::with(refused, ms);
    // An empty payload restores all four parts. A part byte of 5 restores bits 1 and 4, which are
    // addresses 0 to 32 and 223 to 255; a byte of 0 changes nothing and is still answered OK.
    const quint8 parts = payload.isEmpty() ? allParts : quint8(payload.at(0));
    for (const Part& part : restoreParts) {
        // The old and new pieces have equal length, so the image keeps its size.
        if (parts & part.bit)
            eeprom.replace(part.first, part.last - part.first + 1,
                           factory.mid(part.first, part.last - part.first + 1));
    }
    return Answer::with(ok, ms);
}

Answer UnitModel::restoreFactory(int ms)
{
    if (!sessionOpen)
        return Answer::with(refused, ms);
    // The counters must be saved before the whole image is overwritten. Everything else, trouble
    // codes included, goes back to the factory image.
    const QByteArray statistics = eeprom.mid(statisticsFirst, statisticsLast - statisticsFirst + 1);
    eeprom = factory;
    eeprom.replace(statisticsFirst, statistics.size(), statistics);
    return Answer::with(ok, ms);
}
