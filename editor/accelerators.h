// Automatic keyboard accelerators of menus: the marker "&" before one character of every
// action's text, chosen list by list so that no two actions of one list share a letter and
// each gets a letter that suits its text: the first character, else the first letter of a
// capitalised word, else of any word, else any letter of the text. Choosing is an assignment
// problem between texts and letters, solved with Munkres' algorithm on a matrix of costs.
// The main window runs setAccelerators once for its menu bar after building its menus.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

// The characters that may become accelerators: the translation of the digits and capital
// letters in the context "_Alphabet" ("Accelerator Keys").
QString defaultAcceleratorAlphabet();

// Assigns accelerators to the widget's own actions (with the default alphabet) and then to the
// actions of every QMenu below it, each with alphabet.
void setAccelerators(QWidget *widget, const QString &alphabet = defaultAcceleratorAlphabet());
// Assigns accelerators within one list and writes the new texts into the actions. Separators
// and empty texts take no part; the menu of an action is finished before the list itself.
void accelerateActions(const QList<QAction *> &actions, const QString &alphabet);
// The texts with one accelerator each where one can be given. A text that carries a marker
// keeps it, and its letter is given to no other text; "&&" is a literal ampersand, and a lone
// "&" at the end counts as no marker.
QStringList acceleratorTexts(const QStringList &texts, const QString &alphabet);
// The texts (which carry no marker) with markers for letters out of available, in input order;
// a text that gets no letter is returned unchanged.
QStringList assignAccelerators(const QStringList &texts, const QSet<QChar> &available);

// One text of one list that still needs a letter.
struct AcceleratorCandidate {
    QString text;           // as the action holds it, "&&" included
    QString upperText;      // text upper-cased as a whole (a sharp s becomes "SS")
    QSet<QChar> letters;    // characters of upperText in the available set
    QHash<QChar, double> costs;

    // Fills costs for a list of columns letters: the first character costs w, the first
    // letter of a capitalised word 10 w + position, of a lower-case word 100 w + position,
    // any other letter 1000 w + position, with w = letters / columns.
    void computeCosts(int columns);
};
