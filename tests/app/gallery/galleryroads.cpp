#include "galleryroads.h"

namespace {

QVector<GalleryRoad> buildRoads()
{
    QVector<GalleryRoad> roads;
    const QStringList editions = {"basic", "advanced", "expert"};
    const auto add = [&](const QString& group, GalleryRoad::Kind kind, const QString& prefix,
                         const QString& device, const QString& edition) {
        GalleryRoad road;
        road.kind = kind;
        road.group = group;
        road.device = device;
        road.edition = edition;
        road.name = prefix + '-' + device + (edition.isEmpty() ? QString() : '-' + edition);
        roads << road;
    };
    // A road takes half a minute on a loaded machine: groups of three run well within the
    // time of one test.
    for (const QString device : {"orvik_v2", "orvik_v3", "orvik_v2_drevo", "pelvar_v2", "pelvar_v3"})
        for (const QString& edition : editions)
            add("wired-" + device, GalleryRoad::Kind::Wired, "wired", device, edition);
    for (const char* device : {"kestro", "wavlet", "unknown_device"})
        add("wired-other", GalleryRoad::Kind::Wired, "wired", device, QString());
    for (const char* family : {"wavlet", "tallo", "orvbt"})
        add("bluetooth", GalleryRoad::Kind::Bluetooth, "bluetooth", family, QString());
    for (const QString device : {"orvik_v2", "orvik_v3", "orvik_v2_drevo", "pelvar_v2", "pelvar_v3"})
        for (const QString& edition : editions)
            add("preview-" + device, GalleryRoad::Kind::Preview, "preview", device, edition);

    // The account's own pages, signed in against the stand-in cloud and without an account.
    add("account", GalleryRoad::Kind::Wired, "signedin", "orvik_v3", "expert");
    roads.last().signedIn = true;
    roads.last().userPages = true;
    add("account", GalleryRoad::Kind::Preview, "noaccount", "pelvar_v3", "expert");
    roads.last().userPages = true;
    // The link's own popups: a wired unit and a Bluetooth Wavlet, each updated.
    add("link", GalleryRoad::Kind::Wired, "link", "orvik_v3", "expert");
    roads.last().linkPopups = true;
    add("link", GalleryRoad::Kind::Bluetooth, "link", "wavlet", QString());
    roads.last().linkPopups = true;
    // The same preview on a screen of twice the density.
    add("hidpi", GalleryRoad::Kind::Preview, "hidpi", "orvik_v3", "expert");
    return roads;
}

} // namespace

const QVector<GalleryRoad>& galleryRoads()
{
    static const QVector<GalleryRoad> roads = buildRoads();
    return roads;
}

QVector<GalleryRoad> galleryRoads(const QString& group)
{
    QVector<GalleryRoad> chosen;
    for (const GalleryRoad& road : galleryRoads())
        if (road.group == group)
            chosen << road;
    return chosen;
}

const GalleryRoad* galleryRoad(const QString& name)
{
    for (const GalleryRoad& road : galleryRoads())
        if (road.name == name)
            return &road;
    return nullptr;
}

QStringList galleryGroups()
{
    QStringList groups;
    for (const GalleryRoad& road : galleryRoads())
        if (!groups.contains(road.group))
            groups << road.group;
    return groups;
}

GalleryBluetoothDevice galleryBluetoothDevice(const QString& family)
{
    if (family == QLatin1String("wavlet"))
        return {"C0:FF:EE:00:21:01", "Wavlet", "WV210001", "123456"};
    if (family == QLatin1String("tallo"))
        return {"C0:FF:EE:00:31:01", "Tallo 1", QString(), "123456"};
    // The Orvik Bluetooth unit's serial number is its address's last six digits.
    return {"C0:FF:EE:00:41:01", QString(), "004101", "123456"};
}

QString galleryEmail()
{
    return QStringLiteral("gallery@example.test");
}

QString galleryPassword()
{
    return QStringLiteral("gallery-pass-1");
}

QString galleryWiredPin()
{
    return QStringLiteral("123456");
}

QString galleryUploadVersion(const GalleryRoad& road)
{
    // One above what the emulated unit (3.5) and the simulated Wavlet (3.12) run.
    return road.kind == GalleryRoad::Kind::Bluetooth ? QStringLiteral("3.13") : QStringLiteral("3.6");
}
