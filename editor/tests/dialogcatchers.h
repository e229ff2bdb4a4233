// Test helpers of the element dialogs: a catcher that answers the next message box and keeps what
// it showed, and a check that a button of a box opens a help topic.
#pragma once

#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

// Answers the next message box and keeps its text, title, whether it has a picture and the
// picture itself; with a keep name the whole box is also kept as a picture for a look.
struct MessageCatcher {
    QString text, title;
    bool picture = false;
    QImage image;
    int shown = 0;
    void arm(const char *keep = nullptr)
    {
        kvt::scriptAction([this, keep](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ++shown;
            if (box && keep)
                keepPicture(box->grab(), QLatin1String(keep));
            if (box) {
                text = box->text();
                title = box->windowTitle();
                picture = !box->iconPixmap().isNull();
                image = box->iconPixmap().toImage();
            }
            return int(QMessageBox::Ok);
        });
    }
};

// Shows the widget and keeps its picture (true when kept or none is kept).
inline bool savePicture(QWidget &widget, const char *file)
{
    widget.show();
    return keepPicture(widget.grab(), QLatin1String(file));
}

// Clicks a button of the box and tells whether the help window shows the topic afterwards.
inline bool helpShows(QDialogButtonBox *box, QDialogButtonBox::StandardButton which,
                      const char *topic)
{
    if (QWidget *w = kvt::helpWindow())
        w->hide();
    emit box->clicked(box->button(which));
    QWidget *w = kvt::helpWindow();
    const bool shown = w && w->isVisible() && kvt::helpTopicShown() == QLatin1String(topic);
    if (w)
        w->hide();
    return shown;
}

#include "model/kolptreeitem.h"

#include <QStandardItemModel>

// An actions tree in the model: action "G" (1) with load cases 10 and 11, action "Q" (2) with
// load case 20. Gives the nodes of load cases 11 and 20.
inline void appendActionsTree(QStandardItemModel &model, QStandardItem **lc11,
                              QStandardItem **lc20)
{
    auto action = [&model](const char *text, int id) {
        auto *a = new KOLP_TreeItem(QString::fromLatin1(text), EinwirkungsType);
        a->setData(id, IdRole);
        model.appendRow(a);
        return a;
    };
    auto loadCase = [](QStandardItem *parent, const char *text, int id) {
        auto *n = new KOLP_TreeItem(QString::fromLatin1(text), LastfallType);
        n->setData(id, IdRole);
        parent->appendRow(n);
        return n;
    };
    QStandardItem *g = action("G", 1);
    loadCase(g, "LF 10", 10);
    *lc11 = loadCase(g, "LF 11", 11);
    *lc20 = loadCase(action("Q", 2), "LF 20", 20);
}
