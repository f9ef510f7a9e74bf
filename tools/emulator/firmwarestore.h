#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What a bootloader keeps of a firmware upload: the blocks received since the upload began,
// their checksums for the verify command, and the check that decides whether the image may
// run. The images the maker ships are "offered": a finished upload runs only when its image
// equals one of them (without offers any whole image runs), and it then reports that offer's
// version.
class FirmwareStore
{
public:
    static constexpr int blockLength = 128;

    struct Offer
    {
        QByteArray image;
        QString version;  // the version the image reports once it runs; empty: unchanged
        int edition = -1; // the edition it reports (FirmwareEdition); -1: unchanged
    };

    void offer(const Offer& image) { offers.append(image); }
    void clearOffers() { offers.clear(); }

    // 'c': a new upload; the blocks of an earlier one are dropped.
    void begin();
    bool uploading() const { return started; }
    // 'D': keeps the block under its index (a repeat replaces it).
    void storeBlock(int index, const QByteArray& block);
    // A fault of the block store: the next `times` blocks stored under this index keep their
    // first byte inverted. The block is still acknowledged as sent; only the verify finds it.
    void damageBlock(int index, int times = 1) { damaged.insert(index, times); }
    // 'Q': the number of blocks the station announces.
    void setAnnouncedBlocks(int count) { announced = count; }
    int announcedBlocks() const { return announced; }
    int receivedBlocks() const { return blocks.size(); }
    // 'C': one XOR byte per block from index 0 to the highest received (0 for a gap).
    QByteArray checksums() const;
    // The received blocks in index order, when they run from 0 without a gap.
    QByteArray receivedImage() const;
    // 'N': the offer that the received image matches (or a bare offer of it when nothing is
    // offered); none when no upload ran, a block is missing or no offer matches.
    std::optional<Offer> verify() const;
    // Ends the upload after a successful verify; the image is kept as installed.
    void install();
    QByteArray installedImage() const { return installed; }

private:
    QList<Offer> offers;
    QMap<int, QByteArray> blocks;
    QMap<int, int> damaged;
    bool started = false;
    int announced = -1;
    QByteArray installed;
};
