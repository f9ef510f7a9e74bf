#include "applicationidentity.h"
#include "configuration.h"
#include "firmwarekeyrecipe.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Installs the firmware key recipe of the configuration; without a valid one the program
// runs on, but no firmware package decodes.
void installKeyRecipe(const Configuration& configuration, QTextStream& errors)
{
    if (!configuration.errorString().isEmpty())
        errors << "velda: " << configuration.errorString() << '\n';
    QString error;
    if (!FirmwareKeyRecipe::install(configuration.firmwareKeyRecipe(), &error))
        errors << "velda: [firmware] keyRecipe in " << configuration.path() << ": " << error
               << "; no firmware package can be decoded\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    QCoreApplication::setApplicationVersion(applicationVersion());

    QTextStream errors(stderr);
    installKeyRecipe(Configuration::load(), errors);
    errors.flush();

    QTextStream out(stdout);
    out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
        << "\nThis build holds the wired protocol layer; the window arrives with a later step.\n";
    return 0;
}
