// Tarvex [TRANSFER] [DEFAULT=<profile>] [FILTER=<family letters>]: the stand-in profile manager.
// Shows the catalogue profiles of the families in a window titled "KVT - Profilmanager 2.0",
// which it registers with the program that started it (so that program sees the window open),
// and with TRANSFER writes the chosen profile's name into TEMP/PROFIL. Exit code 0 after a
// choice, 1 when the user cancelled or the answer could not be written.
#include "platform/orvowin/environment.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/script.h"
#include "platform/profilmanager/profilmanager.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const ProfileManagerArgs args = parseProfileManagerArgs(app.arguments().mid(1));
    KVTRegisterWindowTitle("KVT - Profilmanager 2.0");
    // The help pages of the program family, in the shipped data.
    if (const char *data = KVTGetEnv("DATA"))
        initProfileManagerHelp(QString::fromLocal8Bit(data));
    ProfileManagerWindow window(args);
    // Without a user (offscreen) the window is cancelled at once.
    if (kvt::execModal(&window, QDialog::Rejected, "Profilmanager") != QDialog::Accepted ||
        window.chosenProfile().isEmpty())
        return 1;
    if (!args.transfer)
        return 0;
    const char *temp = KVTGetEnv("TEMP");
    return temp && writeProfileAnswer(QString::fromLocal8Bit(temp), window.chosenProfile()) ? 0
                                                                                            : 1;
}
