// User settings and the special-character chooser.
#include "platform/orvowin/usersettings.h"

#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/script.h"

#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QSettings>

#include <cstdlib>
#include <cstring>

int KVTGetUserString(const char *name, char *buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = 0;
    if (!name || !*name)
        return 0;
    QByteArray value;
    if (const char *env = std::getenv(name)) {
        value = env;
    } else {
        QSettings settings(QStringLiteral("KOLPS"), QStringLiteral("kolps"));
        const QString key = QString::fromLatin1(name);
        if (!settings.contains(key))
            return 0;
        value = settings.value(key).toString().toLatin1();
    }
    const int n = std::min<int>(value.size(), size - 1);
    std::memcpy(buffer, value.constData(), static_cast<size_t>(n));
    buffer[n] = 0;
    return 1;
}

namespace {
const unsigned char kSpecial[] = {0xBA, 0xBE, 0xC0, 0x89, 0xFD, 0xFA, 0x8C, 0xB2};
}

const unsigned char *Special_Character_Codes(int *count)
{
    if (count)
        *count = static_cast<int>(sizeof kSpecial);
    return kSpecial;
}

int Get_UserSelected_SpecialCharacter(void)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Sonderzeichen"));
    auto *grid = new QGridLayout(&dialog);
    const int n = static_cast<int>(sizeof kSpecial);
    for (int i = 0; i < n; ++i) {
        auto *button = new QPushButton(QString(pxGlyph(kSpecial[i])), &dialog);
        button->setFont(pxFontOf(0x1004));
        button->setFixedSize(32, 32);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, i] { dialog.done(i + 1); });
        grid->addWidget(button, i / 4, i % 4);
    }
    const int answer = kvt::execModal(&dialog, 0, "Sonderzeichen");
    if (answer < 1 || answer > n)
        return -1;
    return kSpecial[answer - 1];
}
