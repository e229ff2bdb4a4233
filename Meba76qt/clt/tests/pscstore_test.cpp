// The template store: entry list, rewrites that keep other kinds byte for byte, names, deletion
// and renaming, failed writes, and the free layup's payload.
#include "Meba76qt/clt/pscstore.h"

#include "Meba76qt/clt/kolpaufbau.h"
#include "platform/os/readrule.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Monday 2024-01-01 09:07:00 UTC.
const uint32_t kMonday = 1704099600u + 7 * 60;

// Installed through PSC_SetClock, so a new entry's time line is predictable: 1704099600 + 7 * 60 =
// 1704100020, the number the expected file contents spell out.
uint32_t fixedClock()
{
    return kMonday;
}

std::string readFile(const std::string &path)
{
    // Binary mode keeps CR LF pairs as they are, which the byte comparisons rely on. A file that
    // can't be opened yields an empty string rather than an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string &path, const std::string &content)
{
    // The temporary stream is closed at the end of this statement, so a read that follows sees the
    // whole content. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << content;
}

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A payload record that writes and reads one line "<n>".
struct Counter {
    int n = 0;
};

// Yields 1 or 0, as fprintf returns a negative number on error. The blank line that closes an
// entry in the file is not written here; it comes from the store.
int writeCounter(FILE *fp, void *record)
{
    return std::fprintf(fp, "%d\r\n", static_cast<Counter *>(record)->n) > 0;
}

// The blank in the format skips leading white space, and the rest of the line stays unread.
int readCounter(FILE *fp, void *record)
{
    return std::fscanf(fp, " %d", &static_cast<Counter *>(record)->n) == 1;
}

int answerYes(const char *)
{
    return 1;
}
int answerNo(const char *)
{
    return 0;
}
// Holds the text of the last question put to recordAndYes. It outlives a single test, so clear it
// before checking it.
std::string askedWith;
int recordAndYes(const char *text)
{
    askedWith = text;
    return 1;
}

// Ignores the wanted path. /dev/full opens normally but refuses the data with "no space left";
// because stdio buffers, a short write may show the error only on flush or close.
FILE *openFullDisk(const char *)
{
    return std::fopen("/dev/full", "wb");
}

// A store in a fresh DRAM folder under UTC with a fixed clock.
class PscStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        oldTz = std::getenv("TZ") ? std::getenv("TZ") : "";
        setenv("TZ", "UTC", 1);
        tzset();
        // Has to precede PSC_StorePath below, since the store's path is built from DRAM.
        setenv("DRAM", dir.path().c_str(), 1);
        PSC_SetClock(fixedClock);
        // The store keeps working on this one record: a test fills it before saving and finds the
        // loaded value in it afterwards.
        PSC_Setup("TEST", &record, readCounter, writeCounter);
        path = PSC_StorePath();
    }
    // Clock, file opener and environment belong to the whole process. FailedWritesKeepTheStore
    // ends with the full-disk opener still set and relies on this reset.
    void TearDown() override
    {
        PSC_Release();
        PSC_SetClock(nullptr);
        PSC_SetTempFileOpener(nullptr);
        unsetenv("DRAM");
        setenv("TZ", oldTz.c_str(), 1);
        tzset();
    }
    // Saves the counter value n under name.
    int save(const char *name, int n)
    {
        // Goes through the record registered in SetUp, as store_new_storob takes no payload
        // argument. With answerYes an existing entry of the same name is replaced without further
        // ado.
        record.n = n;
        return store_new_storob("TEST", name, answerYes);
    }
    std::vector<std::string> listedNames()
    {
        std::vector<std::string> names;
        for (int r = 0; r < PSC_ListedCount(); ++r)
            names.push_back(PSC_ListedStorob(r)->name);
        return names;
    }

    TempDir dir{"psc"};
    std::string oldTz;
    std::string path;
    Counter record;
};

// The lead text is 21 characters plus CR LF, so the first header starts at offset 23. KAPUTT has
// no name and time lines, and the last entry ends in bare line feeds, so a rewrite that evened out
// line ends would be noticed.
const std::string kForeign = "Vorspann ohne Eintrag\r\n"
                             "##### ANDERES\r\n~~~~~ fremd\r\n~~~~~ 100\r\n 7\r\n\r\n"
                             "##### KAPUTT\r\nkein Name\r\n"
                             "##### ANDERES\r\n~~~~~ fremd 2\r\n~~~~~ 200\r\n 8\n\n";

} // namespace

TEST_F(PscStore, PathAndNewEntryBytes)
{
    EXPECT_EQ(path, dir.path() + "/clt_tests.PSC");
    // A store file that doesn't exist yet counts as an empty list.
    EXPECT_EQ(PSC_ListedCount(), 0);
    EXPECT_EQ(save("  Decke 1  ", 42), PSC_DONE);
    EXPECT_EQ(readFile(path), "##### TEST\r\n~~~~~ Decke 1\r\n~~~~~ 1704100020\r\n42\r\n\r\n");
    ASSERT_EQ(PSC_ListedCount(), 1);
    EXPECT_STREQ(PSC_ListedStorob(0)->savedText, "gespeichert am Montag, 1. 1. 2024 9:07 Uhr");
    EXPECT_FALSE(exists(path + "~"));
}

// A header without its name and time lines is not listed, and not in silence: one line of the
// readers' rule names the file and the header's line.
TEST_F(PscStore, DamagedHeaderIsNamed)
{
    writeFile(path, kForeign);
    // The result is dropped on purpose: the comparison below expects exactly one message, so
    // earlier refusals must not be among them.
    readRefusalsTake();
    testing::internal::CaptureStdout();
    // Both ANDERES entries are found although the damaged header stands between them, and although
    // SetUp registered the kind TEST.
    EXPECT_EQ(read_storobs("ANDERES"), 2);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readRefusalsTake(),
              std::vector<std::string>{"Datei " + path + ", Zeile 7, Vorlage: Kopfzeile ohne ihre "
                                       "Namens- und Zeitzeile, der Satz wird übergangen"});
}

TEST_F(PscStore, ForeignEntriesAreNotListedAndKeptThroughEveryRewrite)
{
    writeFile(path, kForeign);
    // Listing depends on the kind, but the chain from PSC_FirstStorob also holds entries of other
    // kinds, as the count below shows.
    EXPECT_EQ(read_storobs("TEST"), 0);
    int entries = 0;
    for (PSC_StorOb *ob = PSC_FirstStorob(); ob; ob = ob->next)
        ++entries;
    EXPECT_EQ(entries, 2);  // the incomplete header is none
    EXPECT_EQ(PSC_FirstStorob()->offset, 23);

    // The text before the first entry belongs to none; the rest stays byte for byte.
    const std::string kept = kForeign.substr(23);
    ASSERT_EQ(save("a", 1), PSC_DONE);
    ASSERT_EQ(save("b", 2), PSC_DONE);
    const std::string entryA = "##### TEST\r\n~~~~~ a\r\n~~~~~ 1704100020\r\n1\r\n\r\n";
    const std::string entryB = "##### TEST\r\n~~~~~ b\r\n~~~~~ 1704100020\r\n2\r\n\r\n";
    EXPECT_EQ(readFile(path), kept + entryA + entryB);

    // Rows count only listed entries, so row 0 is "a" even though foreign entries precede it in
    // the file.
    PSC_SelectListed(0);
    // The new name is trimmed; place, time line and payload of the entry stay as they were.
    ASSERT_EQ(rename_storob("  neu  "), PSC_DONE);
    EXPECT_EQ(rewrite_storobs("TEST", nullptr), PSC_DONE);
    // "neu" is two bytes longer than "a", so entry b now starts two bytes later in the file. The
    // list is read anew before the next selection.
    read_storobs("TEST");
    EXPECT_EQ(readFile(path),
              kept + "##### TEST\r\n~~~~~ neu\r\n~~~~~ 1704100020\r\n1\r\n\r\n" + entryB);

    PSC_SelectListed(0);
    delete_storob();
    EXPECT_EQ(rewrite_storobs("TEST", nullptr), PSC_DONE);
    read_storobs("TEST");
    EXPECT_EQ(readFile(path), kept + entryB);
}

TEST_F(PscStore, ExistingNameAsksWithTheTypedTextAndMovesToTheEnd)
{
    save("eins", 1);
    save("zwei", 2);
    const std::string before = readFile(path);

    record.n = 9;
    EXPECT_EQ(store_new_storob("TEST", " eins ", answerNo), PSC_DECLINED);
    EXPECT_EQ(readFile(path), before);

    askedWith.clear();
    EXPECT_EQ(store_new_storob("TEST", " eins ", recordAndYes), PSC_DONE);
    // The question shows the text as typed, blanks included, while the search for an existing name
    // uses the trimmed form.
    EXPECT_EQ(askedWith, " eins ");
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"zwei", "eins"}));
    PSC_SelectListed(1);
    // Zeroed so that the 9 can come only from the file.
    record.n = 0;
    EXPECT_EQ(load_storob(), PSC_DONE);
    EXPECT_EQ(record.n, 9);
}

TEST_F(PscStore, NamesThatAreBlankChangeNothing)
{
    // A name of blanks is refused before a file is created.
    EXPECT_EQ(store_new_storob("TEST", "   ", answerYes), PSC_EMPTY_NAME);
    EXPECT_FALSE(exists(path));
    save("x", 1);
    PSC_SelectListed(0);
    EXPECT_EQ(rename_storob("    "), PSC_FAILED);
    EXPECT_STREQ(PSC_CurrentStorob()->name, "x");
    EXPECT_EQ(PSC_Changed(), 0);
    // Names are cut to 48 characters.
    save(std::string(60, 'n').c_str(), 2);
    EXPECT_EQ(listedNames().back(), std::string(48, 'n'));
}

TEST_F(PscStore, DeletionMovesToListedNeighboursAndCancelKeepsTheFile)
{
    save("a", 1);
    save("b", 2);
    save("c", 3);
    // A foreign entry between b and c is never made current.
    const std::string withForeign = readFile(path);
    // Splices the foreign entry in directly before the header of c.
    writeFile(path, withForeign.substr(0, withForeign.find("##### TEST\r\n~~~~~ c")) +
                        "##### ANDERES\r\n~~~~~ fremd\r\n~~~~~ 5\r\n\r\n" +
                        withForeign.substr(withForeign.find("##### TEST\r\n~~~~~ c")));
    const std::string before = readFile(path);
    read_storobs("TEST");

    PSC_SelectListed(1);  // b
    delete_storob();
    // After a deletion the next listed entry becomes current, here past the foreign one. With c
    // gone there is no next, so the selection falls back to a in row 0.
    EXPECT_STREQ(PSC_CurrentStorob()->name, "c");
    delete_storob();
    EXPECT_STREQ(PSC_CurrentStorob()->name, "a");
    EXPECT_EQ(PSC_CurrentRow(), 0);
    // Still 1 after two deletions: it tells whether something is pending, not how much.
    EXPECT_EQ(PSC_Changed(), 1);

    // Cancel: the list comes back from the unchanged file.
    read_storobs("TEST");
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"a", "b", "c"}));

    // Confirmed: both go, and a load reads the remaining entry.
    PSC_SelectListed(0);
    delete_storob();
    delete_storob();
    EXPECT_STREQ(PSC_CurrentStorob()->name, "c");
    delete_storob();
    EXPECT_EQ(PSC_CurrentStorob(), nullptr);
    read_storobs("TEST");
    PSC_SelectListed(1);
    delete_storob();
    EXPECT_EQ(rewrite_storobs("TEST", nullptr), PSC_DONE);
    // Removing b's 44 bytes (12 + 9 + 18 + 3 + 2) moves c forward in the file, so the load below
    // proves that c is found at its new place.
    EXPECT_EQ(read_storobs("TEST"), 2);
    PSC_SelectListed(1);
    EXPECT_EQ(load_storob(), PSC_DONE);
    EXPECT_EQ(record.n, 3);
}

TEST_F(PscStore, FailedWritesKeepTheStore)
{
    save("a", 1);
    PSC_SelectListed(0);
    // Changes only the list in memory. The file still holds "a", and that is the state the failed
    // writes below must preserve.
    delete_storob();
    const std::string before = readFile(path);

    // A full disk: every byte of the temporary file is lost.
    PSC_SetTempFileOpener(openFullDisk);
    EXPECT_EQ(rewrite_storobs("TEST", nullptr), PSC_WRITE_FAILED);
    EXPECT_EQ(store_new_storob("TEST", "b", answerYes), PSC_WRITE_FAILED);
    PSC_SetTempFileOpener(nullptr);
    EXPECT_EQ(readFile(path), before);
    // The deletion is still pending after the failures, so it can be written later.
    EXPECT_EQ(PSC_Changed(), 1);

    // The temporary file cannot be created.
    ASSERT_EQ(mkdir((path + "~").c_str(), 0700), 0);
    EXPECT_EQ(rewrite_storobs("TEST", nullptr), PSC_WRITE_FAILED);
    EXPECT_EQ(readFile(path), before);
    rmdir((path + "~").c_str());

    // The entry declined for overwriting stays listed after a failed save.
    read_storobs("TEST");
    PSC_SetTempFileOpener(openFullDisk);
    EXPECT_EQ(store_new_storob("TEST", "a", answerYes), PSC_WRITE_FAILED);
    EXPECT_EQ(listedNames(), std::vector<std::string>{"a"});
}

TEST_F(PscStore, WithoutDramNothingIsStored)
{
    // DRAM disappears after PSC_Setup, so this also shows that the path follows the environment
    // and isn't kept from the setup.
    unsetenv("DRAM");
    EXPECT_EQ(read_storobs("TEST"), 0);
    EXPECT_STREQ(PSC_StorePath(), "");
    EXPECT_EQ(store_new_storob("TEST", "a", answerYes), PSC_NO_PATH);
}

// ---- The free layup's payload ------------------------------------------------------------------

namespace {

// The values 2.5, 40 and 20 survive six decimals exactly, which lets the round trip compare
// doubles for equality.
KOLP_AUFBAU layup403()
{
    KOLP_AUFBAU a{};
    std::strcpy(a.name, "BSP 40 20 40");
    a.schmal_verleimt = 0;
    a.f_v = 2.5;
    a.f_tor = 2.5;
    a.f_r = 1.1;
    a.beta_n = 0.65;
    a.klebstoff_temp = 1;
    a.anz_schichten = 3;
    const int dir[3] = {0, 1, 0};
    const double d[3] = {40, 20, 40};
    for (int i = 0; i < 3; ++i) {
        a.schicht[i].richtung = dir[i];
        a.schicht[i].material = 0;
        a.schicht[i].guete = 5;
        a.schicht[i].d = d[i];
    }
    return a;
}

std::string payloadOf(KOLP_AUFBAU &a)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *fp = open_memstream(&buffer, &size);
    EXPECT_EQ(write_matfrei_object(fp, &a), 1);
    // Buffer and size are dependable only after the close. The buffer then belongs to the caller,
    // hence the free below.
    std::fclose(fp);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

int readPayload(const std::string &text, KOLP_AUFBAU &a)
{
    // The cast only satisfies fmemopen's signature; the stream is opened for reading, and text
    // must live until it is closed.
    FILE *fp = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    const int ok = read_matfrei_object(fp, &a);
    std::fclose(fp);
    return ok;
}

} // namespace

TEST(MatfreiPayload, BytesUnderGermanLocaleAndRoundTrip)
{
    // A German numeric locale of the process must not reach the file.
#ifdef KOLPS_TEST_LOCPATH
    setenv("LOCPATH", KOLPS_TEST_LOCPATH, 1);
#endif
    // Copied because a later setlocale call may overwrite the returned string.
    const std::string oldLocale = std::setlocale(LC_NUMERIC, nullptr);
    // Where this locale isn't installed, the block is skipped and the rest runs under the current
    // one.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        char german[8];
        std::snprintf(german, sizeof german, "%.1f", 1.5);
        EXPECT_STREQ(german, "1,5");
    }

    KOLP_AUFBAU a = layup403();
    const std::string text = payloadOf(a);
    // Blanks inside the name are written as byte 0xFE. The literals are split after \xfe because a
    // hex escape would otherwise swallow the digits of "40".
    EXPECT_EQ(text, " 1\r\n BSP\xfe" "40\xfe" "20\xfe" "40\r\n 0  2.500000  2.500000 3\r\n"
                    " 0  0 5  40.000000\r\n 1  0 5  20.000000\r\n 0  0 5  40.000000\r\n");
    EXPECT_STREQ(a.name, "BSP 40 20 40");

    // Starts with values unlike those of a, so a field the reader sets can be told from one it
    // leaves alone.
    KOLP_AUFBAU b{};
    b.f_r = 7.0;
    b.beta_n = 0.8;
    b.klebstoff_temp = 0;
    b.schmal_verleimt = 1;
    ASSERT_EQ(readPayload(text, b), 1);
    // Restored only after reading, so parsing "2.500000" is also tested with the decimal comma in
    // force.
    std::setlocale(LC_NUMERIC, oldLocale.c_str());
    EXPECT_STREQ(b.name, "BSP 40 20 40");
    EXPECT_EQ(b.schmal_verleimt, 0);
    EXPECT_EQ(b.f_v, 2.5);
    EXPECT_EQ(b.f_tor, 2.5);
    EXPECT_EQ(b.anz_schichten, 3);
    EXPECT_EQ(b.schicht[1].richtung, 1);
    EXPECT_EQ(b.schicht[2].guete, 5);
    EXPECT_EQ(b.schicht[1].d, 20.0);
    // Not held by the payload.
    EXPECT_EQ(b.f_r, 7.0);
    EXPECT_EQ(b.beta_n, 0.8);
    EXPECT_EQ(b.klebstoff_temp, 0);
}

TEST(MatfreiPayload, EmptyNameTravelsAsOneMaskedBlank)
{
    KOLP_AUFBAU a = layup403();
    a.name[0] = '\0';
    const std::string text = payloadOf(a);
    // The first eight bytes are the line " 1" and the name line, four bytes each with their CR LF.
    EXPECT_EQ(text.substr(0, 8), " 1\r\n \xfe\r\n");
    KOLP_AUFBAU b{};
    // An old name is put in first, so the empty result shows that the reader really overwrote it.
    std::strcpy(b.name, "alt");
    ASSERT_EQ(readPayload(text, b), 1);
    EXPECT_STREQ(b.name, "");
}

// With "layer missing" the count says 2 but one layer line follows: the reader meets good data
// before the error and must still leave the record untouched.
TEST(MatfreiPayload, DamagedPayloadsLeaveTheRecord)
{
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"21 layers", " 1\n x\n 0 1.0 1.0 21\n" + std::string(21 * 20, ' ')},
        {"negative count", " 1\n x\n 0 1.0 1.0 -1\n"},
        {"name over 255 bytes", " 1\n " + std::string(300, 'n') + "\n 0 1.0 1.0 0\n"},
        {"layer missing", " 1\n x\n 0 1.0 1.0 2\n 0 0 5 40.0\n"},
        {"empty", ""},
    };
    for (const auto &c : cases) {
        KOLP_AUFBAU b = layup403();
        const KOLP_AUFBAU before = b;
        EXPECT_EQ(readPayload(c.text, b), 0) << c.what;
        // Compares the whole record rather than chosen fields, so a partial change to a name,
        // count or layer shows up.
        EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0) << c.what;
    }
}
