// Table-driven check of a form: for each row the child with the object name exists, is of the
// class (by its meta-object class name) and has the property value. Also the picture of a
// dialog, saved to the build folder for a look.
#pragma once

#include <QDir>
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

// Shows the dialog and saves its picture as <build>/editor/pictures/<file>.
inline void saveDialogPicture(QWidget &dialog, const char *file)
{
    const QString dir = QStringLiteral(KOLPS_BINARY_DIR "/editor/pictures");
    QDir().mkpath(dir);
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(file)));
}
