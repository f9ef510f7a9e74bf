/*
 * Joins the results that the roads left on disk into one HTML table. The road folders are put in
 * order first, then each one's pictures.txt and problems.txt are read into a shared row list and a
 * problem map, and only then is the page written from both. A missing text file just adds nothing.
 */
#include "galleryindex.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

bool writeGalleryIndex(const QString& folder, const QStringList& roadOrder)
{
    const QDir root(folder);
    QStringList roads;
    const QStringList present = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& road : roadOrder)
        if (present.contains(road))
            roads << road;
    // Folders not in roadOrder follow in name order, as entryList sorted them.
    for (const QString& road : present)
        if (!roads.contains(road))
            roads << road;

    // Picture names in the order of their first appearance over the roads.
    QStringList pages;
    // The key has the same form as the lookup made for each cell below.
    QHash<QString, QStringList> problems; // road/page -> problems
    for (const QString& road : qAsConst(roads)) {
        QFile order(root.filePath(road + QStringLiteral("/pictures.txt")));
        if (order.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(order.readAll()).split('\n'))
                if (!line.isEmpty() && !pages.contains(line))
                    pages << line;
        QFile found(root.filePath(road + QStringLiteral("/problems.txt")));
        if (found.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(found.readAll()).split('\n')) {
                // The first ": " splits the line, so "menu: cut: 3" under road usb gives key
                // "usb/menu" and text "cut: 3". Lines without a name before it are skipped.
                const int colon = line.indexOf(QStringLiteral(": "));
                if (colon > 0)
                    problems[road + '/' + line.left(colon)] << line.mid(colon + 2);
            }
    }

    // The text goes to a temporary file that replaces index.html only on commit, so a failed write
    // leaves an earlier index in place.
    QSaveFile file(root.filePath(QStringLiteral("index.html")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page gallery</title>\n"
           "<style>body{background:#10161f;color:#ddd;font-family:sans-serif}"
           "table{border-collapse:collapse}td,th{border:1px solid #333;padding:4px;"
           "vertical-align:top}th{position:sticky;top:0;background:#161e29}"
           "img{width:300px;display:block}.bad{color:#f55d3e;font-size:11px;max-width:300px}"
           "td.page{font-weight:bold;position:sticky;left:0;background:#161e29}</style>"
           "</head><body>\n<h1>Every page on every road</h1>\n<table>\n<tr><th>page</th>";
    for (const QString& road : qAsConst(roads))
        out << "<th>" << escaped(road) << "</th>";
    out << "</tr>\n";
    for (const QString& page : qAsConst(pages)) {
        out << "<tr><td class=\"page\">" << escaped(page) << "</td>";
        for (const QString& road : qAsConst(roads)) {
            // Relative to index.html, so the links still work when the whole folder is moved.
            const QString picture = road + '/' + page + QStringLiteral(".png");
            // The cell is written even when empty, to keep later roads under their headings.
            out << "<td>";
            if (root.exists(picture))
                out << "<a href=\"" << escaped(picture) << "\"><img loading=\"lazy\" src=\""
                    << escaped(picture) << "\" alt=\"" << escaped(page) << "\"></a>";
            for (const QString& problem : problems.value(road + '/' + page))
                out << "<div class=\"bad\">" << escaped(problem) << "</div>";
            out << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n</body></html>\n";
    // Text still buffered in the stream must reach the file before commit.
    out.flush();
    return file.commit();
}
