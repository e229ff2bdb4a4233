// Scripted answers of the dialogs' QMessageBox boxes that keep what each box said.
#pragma once

#include "platform/orvowin/script.h"

#include <QMessageBox>
#include <QStringList>

// Answers the next box with answer after appending its text (and, with titles, its title).
inline void answerBox(QStringList *texts, int answer, QStringList *titles = nullptr)
{
    kvt::scriptAction([texts, answer, titles](QWidget *box) {
        auto *messageBox = qobject_cast<QMessageBox *>(box);
        texts->append(messageBox ? messageBox->text() : QString());
        if (titles)
            titles->append(box ? box->windowTitle() : QString());
        return answer;
    });
}
