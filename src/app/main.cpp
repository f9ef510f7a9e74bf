#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Nortak Enterprise"));
    QCoreApplication::setApplicationName(QStringLiteral("Nortak Control Station"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.6.0"));

    QTextStream out(stdout);
    out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
        << "\nThis build holds the wired protocol layer; the window arrives with a later step.\n";
    return 0;
}
