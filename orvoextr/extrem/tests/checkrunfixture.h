// Shared fixture of the check-run tests: a fresh component folder, a clean message channel and
// the lines PrintMessage shows, recorded through its sink.
#pragma once

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/nwmessage.h"

#include "kvtlib/kvtfile.h"
#include "platform/orvowin/message.h"
#include "testdata/support/tempdir.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class CheckRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Nachweis_Module_State();
        Reset_NW_Message_State();
        Reset_NWEP_State();
        KVTSetComponentPath((dir.path() + "/").c_str());
        kvt::setPrintMessageSink([this](const QString &text) { messages << text; });
    }
    void TearDown() override
    {
        kvt::setPrintMessageSink({});
        Reset_NW_Message_State();
        Reset_NWEP_State();
        KVTSetComponentPath(nullptr);
    }
    // The content of a file in the component folder.
    std::string file(const char *name)
    {
        std::ifstream in(dir.path() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const char *name) { return std::filesystem::exists(dir.path() + "/" + name); }

    TempDir dir;
    QStringList messages;
};
