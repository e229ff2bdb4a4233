/*
 * Builds a modal question with three stacked buttons and turns the click into the result of
 * exec(). The constructor creates the form first and then connects the buttons it made to one
 * shared slot, which identifies the sender and closes the dialog with that button's code.
 */
#include "app/exitdialog.h"
#include "platform/orvowin/helpview.h"

#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog becomes the parent and deletes the button. Text is decoded as Latin-1, so a UTF-8
// umlaut would show as two characters.
QPushButton *exitButton(QDialog *dialog, const char *objectName, const char *text, const char *icon,
                        int iconSize, int minimumWidth)
{
    auto *b = new QPushButton(dialog);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setMinimumSize(minimumWidth, 41);
    b->setMaximumSize(16777215, 16777215);
    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(50);
    b->setFont(font);
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QStringLiteral("abbrechen"));
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(iconSize, iconSize));
    return b;
}

} // namespace

// The button icons are resources of this library (outside every namespace, as Qt requires).
static void initExitDialogResources()
{
    Q_INIT_RESOURCE(exitdialog);
}

void Ui::ExitDialog::setupUi(QDialog *dialog)
{
    // Must run before the first icon is loaded, or the ":/button" paths may not resolve.
    initExitDialogResources();
    dialog->setObjectName(QStringLiteral("ExitDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(382, 160);
    dialog->setWindowTitle(QStringLiteral("Beenden"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/button/images/Turnoff.png")));
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    butAbbruch = exitButton(dialog, "butAbbruch", "&abbrechen", ":/button/images/Undo.png", 20, 151);
    butExitNoSave = exitButton(dialog, "butExitNoSave", "Ende &ohne zu speichern",
                               ":/button/images/Turnoff.png", 24, 181);
    butExitSave = exitButton(dialog, "butExitSave", "Ende mit &Speichern", ":/button/images/Save.png",
                             24, 181);
    // Enter does not trigger saving even with the focus here; it goes to the dialog's default
    // button. Space, Alt+S and a click still work.
    butExitSave->setAutoDefault(false);
    butExitSave->setFlat(false);
    for (QPushButton *b : {butAbbruch, butExitNoSave, butExitSave})
        verticalLayout->addWidget(b);
    // Gives the same code as the slot's done(0), since QDialog::Rejected is 0.
    QObject::connect(butAbbruch, &QPushButton::clicked, dialog, &QDialog::reject);
}

ExitDialog::ExitDialog()
{
    setupUi(this);
    kvt::setHelpTopic(this, "programmende");  // F1: the page of this question
    for (QPushButton *b : {butAbbruch, butExitNoSave, butExitSave})
        connect(b, &QPushButton::clicked, this, &ExitDialog::button_slot);
}

void ExitDialog::button_slot()
{
    // sender() is null when the slot is called directly rather than by a signal; the dialog then
    // stays open.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    if (button == butAbbruch)
        done(0);
    else if (button == butExitNoSave)
        done(2);
    else if (button == butExitSave)
        done(1);
}
