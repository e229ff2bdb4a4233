// Automatic menu accelerators (see accelerators.h).
#include "editor/accelerators.h"

#include "editor/munkres.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cfloat>

QString defaultAcceleratorAlphabet()
{
    return QCoreApplication::translate("_Alphabet", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                       "Accelerator Keys");
}

void setAccelerators(QWidget *widget, const QString &alphabet)
{
    if (!widget)
        return;
    accelerateActions(widget->actions(), defaultAcceleratorAlphabet());
    // A menu is reached here and through its parent's action; a later pass finds its texts
    // marked already and leaves them.
    const QList<QMenu *> menus = widget->findChildren<QMenu *>();
    for (QMenu *menu : menus)
        accelerateActions(menu->actions(), alphabet);
}

void accelerateActions(const QList<QAction *> &actions, const QString &alphabet)
{
    QStringList texts;
    QList<QAction *> marked;
    for (QAction *action : actions) {
        if (!action || action->isSeparator())
            continue;
        if (!action->text().isEmpty()) {
            texts << action->text();
            marked << action;
        }
        if (action->menu())
            setAccelerators(action->menu(), alphabet);
    }
    const QStringList newTexts = acceleratorTexts(texts, alphabet);
    for (int i = 0; i < marked.size(); ++i)
        marked[i]->setText(newTexts[i]);
}

QStringList acceleratorTexts(const QStringList &texts, const QString &alphabet)
{
    QSet<QChar> available;
    for (QChar c : alphabet.toUpper())
        available.insert(c);

    QStringList result;
    QStringList toAssign;
    QList<int> places;
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts[i];
        QString probe = text;
        probe.remove(QStringLiteral("&&"));
        const int marker = probe.indexOf(QLatin1Char('&'));
        if (marker < 0 || marker == probe.size() - 1) {
            result << QString();
            places << i;
            toAssign << text;
        } else {
            result << text;
            available.remove(probe.at(marker + 1).toUpper());
        }
    }
    if (toAssign.isEmpty())
        return texts;

    const QStringList assigned = assignAccelerators(toAssign, available);
    for (int k = 0; k < places.size(); ++k)
        result[places[k]] = assigned[k];
    return result;
}

namespace {

QString spaceAnd(QChar letter)
{
    return QString(QLatin1Char(' ')) + letter;
}

} // namespace

void AcceleratorCandidate::computeCosts(int columns)
{
    costs.clear();
    if (columns <= 0)
        return;
    const double w = double(letters.size()) / double(columns);
    for (QChar letter : letters) {
        const QString wordStart = spaceAnd(letter);
        double cost;
        if (!upperText.isEmpty() && letter == upperText.at(0)) {
            cost = w;
        } else if (upperText.contains(wordStart)) {
            const int exact = text.indexOf(wordStart);
            if (exact >= 0)
                cost = 10.0 * w + exact;
            else
                cost = 100.0 * w + upperText.indexOf(wordStart);
        } else {
            cost = 1000.0 * w + upperText.indexOf(letter);
        }
        costs.insert(letter, cost);
    }
}

QStringList assignAccelerators(const QStringList &texts, const QSet<QChar> &available)
{
    QList<AcceleratorCandidate> candidates;
    QSet<QChar> allLetters;
    for (const QString &text : texts) {
        AcceleratorCandidate candidate;
        candidate.text = text;
        candidate.upperText = text.toUpper();
        for (QChar c : candidate.upperText)
            if (available.contains(c))
                candidate.letters.insert(c);
        allLetters.unite(candidate.letters);
        candidates << candidate;
    }

    // Columns: the letters of all texts, ascending by UTF-16 code (digits before letters).
    QString columns;
    for (QChar c : allLetters)
        columns += c;
    std::sort(columns.begin(), columns.end(),
              [](QChar a, QChar b) { return a.unicode() < b.unicode(); });

    std::vector<std::vector<double>> matrix;
    for (AcceleratorCandidate &candidate : candidates) {
        candidate.computeCosts(columns.size());
        std::vector<double> row;
        for (QChar letter : columns)
            row.push_back(candidate.costs.value(letter, DBL_MAX));
        matrix.push_back(row);
    }

    Munkres munkres;
    const auto pairs = munkres.solve(matrix);

    QStringList result;
    for (int r = 0; r < candidates.size(); ++r) {
        const AcceleratorCandidate &candidate = candidates[r];
        int column = -1;
        for (const auto &pair : pairs)
            if (pair.first == r) {
                column = pair.second;
                break;
            }
        if (column < 0 || matrix[r][column] == DBL_MAX) {
            result << candidate.text;
            continue;
        }
        const QChar letter = columns.at(column);
        if (letter == candidate.upperText.at(0)) {
            result << QStringLiteral("&") + candidate.text;
            continue;
        }
        // Positions are found in the upper-case text and applied to the text as it stands.
        int p = candidate.upperText.indexOf(spaceAnd(letter));
        p = p >= 0 ? p + 1 : candidate.upperText.indexOf(letter);
        result << candidate.text.left(p) + QLatin1Char('&') + candidate.text.mid(p);
    }
    return result;
}
