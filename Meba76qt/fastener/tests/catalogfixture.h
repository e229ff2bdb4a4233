// Test fixture of the catalogue tests: a private data folder and an empty DATA folder per test,
// every catalogue table empty, and the log lines of PrintMessage collected.
#pragma once

#include "Meba76qt/fastener/fastenercatalog.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/message.h"
#include "testdata/support/tempdir.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class CatalogueFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        tmp = std::make_unique<TempDir>("fastcat");
        root = tmp->path();
        privateFolder = root / "private";
        data = root / "DATA";
        fs::create_directories(privateFolder);
        fs::create_directories(data / "catalogues");
        if (const char *old = std::getenv("DATA"))
            savedData = old;
        setenv("DATA", data.c_str(), 1);
        savedPrivate = CurOb_Privat_Datapath();
        Set_CurOb_Privat_Datapath(privateFolder.c_str());
        resetFastenerCatalogues();
        kvt::setPrintMessageSink([this](const QString &text) { log.push_back(text); });
    }

    void TearDown() override
    {
        kvt::setPrintMessageSink({});
        resetFastenerCatalogues();
        Set_CurOb_Privat_Datapath(savedPrivate.c_str());
        if (savedData.empty())
            unsetenv("DATA");
        else
            setenv("DATA", savedData.c_str(), 1);
        tmp.reset();
    }

    static void writeText(const fs::path &path, const std::string &text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // Writes a catalogue file into the private folder.
    void writeCatalogue(const std::string &name, const std::string &text)
    {
        writeText(privateFolder / name, text);
    }

    fs::path root, privateFolder, data;
    std::vector<QString> log;

private:
    std::unique_ptr<TempDir> tmp;
    std::string savedData, savedPrivate;
};
