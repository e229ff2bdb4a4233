// A fresh folder for one test, removed with its content at the end.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <string>

class TestDir {
public:
    TestDir() : dir_(QDir::tempPath() + QStringLiteral("/kolps-orvowin-XXXXXX")) {}
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const char *name) const { return path() + "/" + name; }

private:
    QTemporaryDir dir_;
};
