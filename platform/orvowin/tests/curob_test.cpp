// The current object: defaults from the command line and the environment, and the keyword lines
// of the component's description file.
#include "platform/orvowin/curob.h"
#include "testdata/support/tempdir.h"

#include "platform/os/osenv.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Keeps DATA and KVT_COMPONENT_FILE as they were.
class CurObTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        save("DATA", data_);
        save("KVT_COMPONENT_FILE", file_);
        osSetEnv("KVT_COMPONENT_FILE", nullptr);
    }
    void TearDown() override
    {
        osSetEnv("DATA", data_.set ? data_.value.c_str() : nullptr);
        osSetEnv("KVT_COMPONENT_FILE", file_.set ? file_.value.c_str() : nullptr);
        Set_CurOb_Component(nullptr);
    }

private:
    struct Saved {
        bool set = false;
        std::string value;
    };
    static void save(const char *name, Saved &s)
    {
        const char *v = osGetEnv(name);
        s.set = v != nullptr;
        s.value = v ? v : "";
    }
    Saved data_, file_;
};

} // namespace

TEST_F(CurObTest, DefaultsWithoutDescriptionFile)
{
    TempDir dir;
    osSetEnv("DATA", (dir.path() + "/data/").c_str());
    std::string id = dir.file("B001");
    Set_CurOb_Component(id.c_str());
    EXPECT_STREQ(CurOb_Component(), id.c_str());
    EXPECT_STREQ(CurOb_Basicname(), "B001");
    EXPECT_EQ(CurOb_Application_Number(), 0);
    EXPECT_EQ(CurOb_Object_Id(), 0);
    EXPECT_STREQ(CurOb_Filername(), "");
    EXPECT_STREQ(CurOb_Suffixname(), "");
    std::string program =
        QFileInfo(QCoreApplication::arguments().at(0)).fileName().toStdString();
    EXPECT_EQ(CurOb_Programname(), program);
    EXPECT_EQ(CurOb_Programstring(), program);
    EXPECT_EQ(CurOb_Programpath(), QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(CurOb_Privat_Datapath(), dir.path() + "/data");  // no trailing '/'
}

TEST_F(CurObTest, DescriptionFileKeywords)
{
    TempDir dir;
    osSetEnv("DATA", "/elsewhere");
    std::ofstream(dir.file("B001.kvt"), std::ios::binary)
        << "# KOLPS component description\r\n"
           "APPLICATION 107\r\n"
           "object 12\n"
           "BASICNAME   Wand Erdgeschoss \xC3\xA4\xC3\x9F  \n"
           "FILER Musterhaus\n"
           "SUFFIX A\n"
           "PROGRAM 7Q-KOLPS\n"
           "PROGRAMSTRING KOLPS\n"
           "VERSION 2.1\n"
           "PROGRAMPATH /opt/kolps/exec/7q-kolps/\n"
           "DATAPATH ../data\n"
           "UNKNOWN whatever\n"
           "\n";
    Set_CurOb_Component(dir.file("B001").c_str());
    EXPECT_EQ(CurOb_Application_Number(), 107);
    EXPECT_EQ(CurOb_Object_Id(), 12);
    EXPECT_STREQ(CurOb_Basicname(), "Wand Erdgeschoss \x84\xE1");  // CP850 ä ß
    EXPECT_STREQ(CurOb_Filername(), "Musterhaus");
    EXPECT_STREQ(CurOb_Suffixname(), "A");
    EXPECT_STREQ(CurOb_Programname(), "7Q-KOLPS");
    EXPECT_STREQ(CurOb_Programstring(), "KOLPS");
    EXPECT_STREQ(CurOb_Versionstring(), "2.1");
    EXPECT_STREQ(CurOb_Programpath(), "/opt/kolps/exec/7q-kolps");
    // Relative to the description file's folder.
    std::string parent = QFileInfo(QString::fromStdString(dir.path())).absolutePath().toStdString();
    EXPECT_EQ(CurOb_Privat_Datapath(), parent + "/data");
}

TEST_F(CurObTest, BadNumbersKeepTheDefault)
{
    TempDir dir;
    std::ofstream(dir.file("W1.kvt")) << "APPLICATION sechs\nOBJECT\nBASICNAME\n";
    Set_CurOb_Component(dir.file("W1").c_str());
    EXPECT_EQ(CurOb_Application_Number(), 0);
    EXPECT_EQ(CurOb_Object_Id(), 0);
    EXPECT_STREQ(CurOb_Basicname(), "");  // an empty value is a value
}

TEST_F(CurObTest, FileNamedByTheEnvironment)
{
    TempDir dir;
    std::ofstream(dir.file("other.txt")) << "APPLICATION 106\n";
    osSetEnv("KVT_COMPONENT_FILE", dir.file("other.txt").c_str());
    Set_CurOb_Component(dir.file("B7").c_str());
    EXPECT_EQ(CurOb_Application_Number(), 106);
    EXPECT_STREQ(CurOb_Basicname(), "B7");
}

TEST_F(CurObTest, Setters)
{
    TempDir dir;
    Set_CurOb_Component(dir.file("B1").c_str());
    Set_CurOb_Privat_Datapath("/daten/7q-kolps/");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/daten/7q-kolps");
    Set_KVT_Data_Path("/daten/kvt");
    EXPECT_STREQ(KVT_Data_Path(), "/daten/kvt");
    Set_CurOb_Privat_Datapath(nullptr);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "");
}

TEST_F(CurObTest, NoIdentifier)
{
    Set_CurOb_Component(nullptr);
    EXPECT_STREQ(CurOb_Component(), "");
    EXPECT_STREQ(CurOb_Basicname(), "");
    EXPECT_NE(CurOb_Programname(), nullptr);
}
