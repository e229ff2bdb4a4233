// Builders of form widgets.
#include "editor/formwidgets.h"

#include "editor/orvospinbox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardItemModel>

// Builds the number fields, group boxes and button boxes of the forms, and holds helpers for combo
// entries and window titles. The field builders share formFont and leave ownership with the parent
// widget. The two combo helpers work as a pair: disabling an entry does not deselect it, so
// ensureEnabledComboEntry belongs after the setComboItemEnabled calls.
QFont formFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

QSpinBox *formSpinBox(QWidget *parent, const char *objectName, int minimum, int maximum, int step)
{
    auto *box = makeFormWidget<QSpinBox>(parent, objectName);
    box->setFont(formFont());
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

ORVOSpinBox *formDecimalBox(QWidget *parent, const char *objectName, int decimals,
                            double minimum, double maximum, double step, double value)
{
    auto *box = makeFormWidget<ORVOSpinBox>(parent, objectName);
    box->setFont(formFont());
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Decimals and range come before the value, because Qt rounds a value to the decimals and
    // bounds it to the range in force when it is set. With the default upper limit of 99.99, an
    // earlier setValue(500) would be cut.
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

QGroupBox *formFlatGroup(QWidget *parent, const char *objectName)
{
    auto *box = makeFormWidget<QGroupBox>(parent, objectName);
    box->setFont(formFont());
    box->setFlat(true);
    return box;
}

QDialogButtonBox *formHelpButtonBox(QWidget *parent, const char *objectName)
{
    auto *box = makeFormWidget<QDialogButtonBox>(parent, objectName);
    box->setOrientation(Qt::Horizontal);
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                            QDialogButtonBox::Help);
    return box;
}

void setComboItemEnabled(QComboBox *box, int value, bool enabled)
{
    if (!box)
        return;
    const int index = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    if (index < 0 || !model)
        return;
    if (QStandardItem *entry = model->item(index))
        entry->setEnabled(enabled);
}

void ensureEnabledComboEntry(QComboBox *box)
{
    if (!box)
        return;
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    if (!model)
        return;
    // With no current entry the index is -1 and item gives null, which counts as missing.
    const QStandardItem *current = model->item(box->currentIndex());
    if (current && current->isEnabled())
        return;
    // The earlier blocking state is kept and restored, so a block set by the caller survives this
    // function.
    const bool blocked = box->blockSignals(true);
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->item(i) && model->item(i)->isEnabled()) {
            box->setCurrentIndex(i);
            break;
        }
    }
    box->blockSignals(blocked);
}

int windowTitleWidth(const QString &title)
{
    QString text = title;
    text.remove(QStringLiteral("[*]"));
    QFont font = QApplication::font();
    font.setBold(true);
    // Icon, minimise, maximise and close buttons of the title bar and its margins.
    const int decorations = 150;
    // A text 200 pixels wide gives 220 + 150 = 370.
    return int(QFontMetrics(font).horizontalAdvance(text.trimmed()) * 1.1) + decorations;
}

void fitWindowTitle(QWidget *window)
{
    if (!window)
        return;
    const int needed = windowTitleWidth(window->windowTitle());
    // The minimum width is only raised: a shorter title later does not reduce it, and a larger
    // minimum set elsewhere stays.
    if (window->minimumWidth() < needed)
        window->setMinimumWidth(needed);
}
