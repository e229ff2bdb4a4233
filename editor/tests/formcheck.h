// Table-driven check of a form: for each row the child with the object name exists, is of the
// class (by its meta-object class name) and has the property value. Also the picture of a
// dialog, checked for controls cut off and saved to the build folder for a look.
#pragma once

#include "testdata/support/keptpictures.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

struct FormRow {
    const char *name;
    const char *className;  // null: not checked
    const char *property;   // null: only existence and class
    QVariant value;
};

inline void checkFormRows(QWidget &form, std::initializer_list<FormRow> rows)
{
    for (const FormRow &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        QObject *o = form.objectName() == name ? &form : form.findChild<QObject *>(name);
        ASSERT_TRUE(o) << row.name;
        if (row.className) {
            EXPECT_STREQ(o->metaObject()->className(), row.className) << row.name;
        }
        if (row.property) {
            EXPECT_EQ(o->property(row.property), row.value) << row.name << "." << row.property;
        }
    }
}

// What a picture of a shown dialog must show: every visible control whole, inside the control
// that holds it (nothing cut off at a frame or at the dialog's edge; the contents of a scroll area
// may reach beyond its viewport), and the text of every visible label and button at full width.
// Returns the number of controls checked.
inline int expectControlsWhole(QWidget &dialog)
{
    int checked = 0;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(&dialog))
            continue;
        QWidget *parent = w->parentWidget();
        if (parent && parent->parentWidget() &&
            qobject_cast<QAbstractScrollArea *>(parent->parentWidget()))
            continue;  // scrolled contents
        if (qobject_cast<QAbstractScrollArea *>(parent) || qobject_cast<QTabBar *>(parent))
            continue;  // the scroll area's own bars and viewport, scrolled tabs
        ++checked;
        const QRect inParent = w->geometry();
        EXPECT_TRUE(parent->rect().contains(inParent))
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " at ("
            << inParent.x() << ", " << inParent.y() << ") " << inParent.width() << " x "
            << inParent.height() << " cut off by its " << parent->metaObject()->className() << " "
            << parent->objectName().toStdString() << " " << parent->width() << " x "
            << parent->height();
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() &&
                                                    label->textFormat() != Qt::RichText &&
                                                    !Qt::mightBeRichText(label->text()))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        text.remove(QLatin1Char('&'));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const int needed = w->fontMetrics().horizontalAdvance(line);
            EXPECT_LE(needed, w->contentsRect().width() + 1)
                << "text cut off: \"" << line.toStdString() << "\" in "
                << w->objectName().toStdString();
        }
    }
    return checked;
}

// Shows the dialog, checks what its picture shows (expectControlsWhole) and keeps the picture as
// file.
inline void saveDialogPicture(QWidget &dialog, const char *file)
{
    dialog.show();
    const QPixmap picture = dialog.grab();
    ASSERT_FALSE(picture.isNull()) << file;
    EXPECT_EQ(picture.size(), dialog.size() * picture.devicePixelRatio()) << file;
    EXPECT_GT(expectControlsWhole(dialog), 0) << file;
    EXPECT_TRUE(keepPicture(picture, QString::fromLatin1(file)));
}
