// The earth-pressure problem file: layout, round trips with and without callbacks, files of older
// and newer versions, damaged and cut files, failing streams; the compaction and redistribution
// blocks.
#include "geo/erddruckfile.h"

#include "geo/erddruck.h"
#include "geo/tests/depthtestsupport.h"
#include "mutools/datafile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <sstream>
#include <unistd.h>

namespace {

struct Problem {
    ERDDRUCK r;
    ERDDRUCK_RAUM raum;
    Problem(int loads = 0, int entries = 0, int layers = 1, ERDDRUCK_CALLBACKS *table = nullptr)
    {
        Init_Erddruck(&r, loads, entries, layers, table);
        Init_Erddruck_Raum(&raum, table);
    }
    ~Problem() { Free_Erddruck(&r); }
};

std::string written(const Problem &p)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Erddruck(f, &p.r, &p.raum), 0);
    const std::string text = contentOf(f);
    std::fclose(f);
    return text;
}

int readInto(const std::string &text, Problem &p, ERDDRUCK_CALLBACKS *table = nullptr)
{
    FILE *f = streamOf(text);
    const int result = Read_Erddruck(f, &p.r, &p.raum, table);
    std::fclose(f);
    return result;
}

using ErddruckFile = DataFileMessages;

TEST_F(ErddruckFile, LayoutOfARecordWithoutLoads)
{
    Problem p;
    const std::vector<std::string> lines = linesOf(written(p));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " 1.270000  # Datenversionsnummer");
    EXPECT_EQ(lines[1], " 0 ");
    EXPECT_EQ(lines[2], " 0 ");
    // auxInt2, auxDouble1, auxDouble2, entryCount, then the line break after the (no) entries
    EXPECT_EQ(lines[3], " 0  0.000000e+00  1.900000e+01  0 ");
    EXPECT_EQ(lines[4].substr(0, 4), " 1  ");  // layerCount and the layer
}

// A file of distinct numbers in the layout of version 1.27 (2 load entries, 1 five-value entry,
// 2 layers) is read and written back unchanged: every value lands in its own field.
TEST_F(ErddruckFile, EveryValueRoundTrips)
{
    std::ostringstream text;
    text << " 1.270000  # Datenversionsnummer\n";
    int next = 1;
    const auto values = [&](int n, bool ints = false) {
        for (int i = 0; i < n; ++i, ++next)
            text << (ints ? " " + std::to_string(next) + " " : " " + std::to_string(next) + ".5 ");
        text << "\n";
    };
    // The types of the values in file order: d = double, i = int.
    const auto typed = [&](const char *types) {
        for (const char *t = types; *t; ++t, ++next)
            text << (*t == 'i' ? " " + std::to_string(next) + " " : " " + std::to_string(next) + ".5 ");
        text << "\n";
    };
    typed("i");
    text << " 2 ";
    typed("ddddiddddddiiiddi");
    typed("ddddiddddddiiiddi");
    typed("idd");
    text << " 1 ";
    values(5);
    text << " 2 ";
    typed("ddddddddddiddddi");
    typed("ddddddddddiddddi");
    typed("dddidiiddddddiiii");
    values(7);
    Problem p;
    ASSERT_EQ(readInto(text.str(), p), 0);
    EXPECT_EQ(p.r.loadCount, 2);
    EXPECT_EQ(p.r.layerCount, 2);
    EXPECT_EQ(p.r.auxInt1, 1);
    EXPECT_EQ(p.r.loads[1].auxInt5, 35);
    EXPECT_EQ(p.r.layers[0].thickness, 44.5);
    EXPECT_EQ(p.r.topLevel, 76.5);
    EXPECT_EQ(p.r.auxInt8, 92);
    EXPECT_EQ(p.raum.spacingPart2, 99.5);
    EXPECT_EQ(p.r.auxDouble8, 0.0);
    // Written back: the same numbers in the same order.
    const auto numbers = [](const std::string &s) {
        std::istringstream in(s.substr(s.find('\n')));
        std::vector<double> v;
        for (double x; in >> x;)
            v.push_back(x);
        return v;
    };
    EXPECT_EQ(numbers(written(p)), numbers(text.str()));

    // A record written and read back: auxDouble8 is not stored, the user ints become 0.
    Problem a(0, 0, 1), b(3, 3, 3);
    a.r.auxDouble8 = 7.0;
    a.r.layers[0].thickness = 0.24;
    a.r.user = a.raum.user = 9;
    ASSERT_EQ(readInto(written(a), b), 0);
    EXPECT_EQ(b.r.loadCount, 0);
    EXPECT_EQ(b.r.loads, nullptr);
    EXPECT_EQ(b.r.layers[0].thickness, 0.24);
    EXPECT_EQ(b.r.layers[0].auxDouble12, 0.5);
    EXPECT_EQ(b.r.auxInt7, 2);
    EXPECT_EQ(b.r.auxDouble8, 0.0);
    EXPECT_EQ(b.r.user, 0);
    EXPECT_EQ(b.raum.user, 0);
}

// Callbacks that store one int of their own after each entry, the record and the spatial record.
std::vector<std::string> calls;
const char *const GROUP[5] = {"load", "entry", "layer", "record", "raum"};

template <int G, class T>
void *initSlot(void *object, const void *)
{
    calls.push_back(std::string(GROUP[G]) + " init");
    static_cast<T *>(object)->user = -1;
    return object;
}
template <int G, class T>
void *writeSlot(void *object, const void *)
{
    Write_Data_Value(&static_cast<T *>(object)->user, 'i');
    return object;
}
template <int G, class T>
void *readSlot(void *object, const void *)
{
    calls.push_back(std::string(GROUP[G]) + " read");
    Read_Data_Value(&static_cast<T *>(object)->user, 'i', 0.0, 0.0);
    return object;
}
template <int G, class T>
void slots(ERDDRUCK_CALLBACKS &table)
{
    table.slot[G][ERDDRUCK_SLOT_INIT] = initSlot<G, T>;
    table.slot[G][ERDDRUCK_SLOT_WRITE] = writeSlot<G, T>;
    table.slot[G][ERDDRUCK_SLOT_READ] = readSlot<G, T>;
}

struct OwnData {
    ERDDRUCK_CALLBACKS table;
    OwnData()
    {
        Clear_Erddruck_Callbacks(&table);
        slots<0, ERDDRUCK_LAST>(table);
        slots<1, ERDDRUCK_EINTRAG>(table);
        slots<2, ERDDRUCK_SCHICHT>(table);
        slots<3, ERDDRUCK>(table);
        slots<4, ERDDRUCK_RAUM>(table);
    }
};

TEST_F(ErddruckFile, CallbacksStoreTheirOwnValuesInFileOrder)
{
    OwnData own;
    Problem a(2, 1, 2, &own.table);
    a.r.loads[0].user = 11;
    a.r.loads[1].user = 12;
    a.r.entries[0].user = 21;
    a.r.layers[0].user = 31;
    a.r.layers[1].user = 32;
    a.r.user = 41;
    a.raum.user = 51;
    a.r.layers[1].thickness = 1.5;
    const std::string text = written(a);
    Problem b;
    calls.clear();
    ASSERT_EQ(readInto(text, b, &own.table), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"record init", "load init", "load read", "load init",
                                               "load read", "entry init", "entry read", "layer init",
                                               "layer read", "layer init", "layer read", "record read",
                                               "raum read"}));
    EXPECT_EQ(b.r.callbacks, &own.table);
    EXPECT_EQ(b.r.loads[0].user, 11);
    EXPECT_EQ(b.r.loads[1].user, 12);
    EXPECT_EQ(b.r.entries[0].user, 21);
    EXPECT_EQ(b.r.layers[1].user, 32);
    EXPECT_EQ(b.r.layers[1].thickness, 1.5);
    EXPECT_EQ(b.r.user, 41);
    EXPECT_EQ(b.raum.user, 51);
    b.r.callbacks = nullptr;
    a.r.callbacks = nullptr;
}

// Version 1.10: the values stored since later versions take the defaults of the file table.
TEST_F(ErddruckFile, OlderVersionGetsDefaults)
{
    const std::string text =
        " 1.100000  # Datenversionsnummer\n"
        " 1  1.0 2.0 3.0 4.0 5 6.0 7.0 8.0 9.0 10.0 11.0 12 13\n"  // a load without 4 values
        " 0\n"                                                  // entryCount (auxInt2... missing)
        " 1  0.3 30.0 20.0 10.0 0.0 -1.0 0.6 0.6 5.5 -1.0 -1.0\n"  // a layer of 11 values
        " 0.5 0.0 2.5 0 1.0 -1.0 0.0 0.0 30.0 0\n"              // record scalars of 1.10
        " 7.5 10.0\n";                                          // spatial: auxDouble1, auxDouble2
    Problem p(2, 2, 2);
    ASSERT_EQ(readInto(text, p), 0);
    EXPECT_EQ(p.r.auxInt1, 0);
    EXPECT_EQ(p.r.loads[0].auxInt4, 13);
    EXPECT_EQ(p.r.loads[0].auxInt2, 0);
    EXPECT_EQ(p.r.loads[0].auxDouble12, 0.0);
    EXPECT_EQ(p.r.loads[0].auxInt5, -1);
    EXPECT_EQ(p.r.auxDouble2, 19.0);
    EXPECT_EQ(p.r.layers[0].thickness, 0.3);
    EXPECT_EQ(p.r.layers[0].auxDouble8, 99.0);
    EXPECT_EQ(p.r.layers[0].auxDouble10, 5.5);
    EXPECT_EQ(p.r.layers[0].auxDouble12, -1.0);
    EXPECT_EQ(p.r.layers[0].auxDouble13, -1.0);
    EXPECT_EQ(p.r.layers[0].auxInt2, 1);
    EXPECT_EQ(p.r.topLevel, 0.5);
    EXPECT_EQ(p.r.waterLevel, 2.5);
    EXPECT_EQ(p.r.activeShare, 1.0);
    EXPECT_EQ(p.r.auxDouble10, 1.0);
    EXPECT_EQ(p.r.auxInt7, 1);
    EXPECT_EQ(p.r.auxInt8, 1);
    EXPECT_EQ(p.raum.auxDouble1, 7.5);
    EXPECT_EQ(p.raum.auxDouble3, 0.0);
    EXPECT_EQ(p.raum.auxDouble4, -1.0);
    EXPECT_EQ(p.raum.perElementSwitch, -1.0);
    EXPECT_EQ(p.raum.spacingPart1, -1.0);
    EXPECT_EQ(p.raum.spacingPart2, -1.0);
}

TEST_F(ErddruckFile, NewerDamagedAndCutFiles)
{
    OwnData own;
    Problem source(0, 0, 2);
    source.r.layers[0].thickness = 1.25;
    source.r.layers[1].thickness = 2.5;
    const std::string good = written(source);

    // Newer file: the message, result 1, the record as it was.
    Problem p(1, 0, 1);
    p.r.topLevel = 3.0;
    EXPECT_EQ(readInto(" 1.280000  # Datenversionsnummer\n 0 0", p), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Alte Programmversion -> kann Daten nicht lesen!");
    EXPECT_EQ(p.r.topLevel, 3.0);
    EXPECT_EQ(p.r.loadCount, 1);
    EXPECT_NE(p.r.loads, nullptr);

    // Cut inside the first layer: its later values keep their defaults, no read slot for it or the
    // second layer, and the first record scalar fails.
    const size_t layerLine = good.find("\n 2 ") + 1;
    const std::string cut = good.substr(0, good.find("2.000000e+01", layerLine));
    calls.clear();
    EXPECT_EQ(readInto(cut, p, &own.table), 1);
    EXPECT_EQ(p.r.layerCount, 2);
    EXPECT_EQ(p.r.layers[0].thickness, 1.25);
    EXPECT_EQ(p.r.layers[0].auxDouble2, 20.0);
    EXPECT_EQ(p.r.layers[1].thickness, 0.0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "layer read"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "layer init"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "record read"), 0);
    Free_Erddruck(&p.r);

    // Counts below 0 or above 100 000 and values that are no finite numbers end the read.
    for (const char *bad : {" 1.27 0 -1\n", " 1.27 0 100001\n", " 1.27 0 0 0 0 nan 0\n",
                            " 1.27 0 0 0 0 19 0 0 inf 0\n", ""}) {
        SCOPED_TRACE(bad);
        Problem q;
        EXPECT_EQ(readInto(bad, q), 1);
        EXPECT_EQ(q.r.loadCount, 0);
        EXPECT_EQ(q.r.loads, nullptr);
    }

    // Reading into a record that was freed before.
    Free_Erddruck(&p.r);
    EXPECT_EQ(readInto(good, p), 0);
    EXPECT_EQ(p.r.layers[1].thickness, 2.5);

    // A freed record keeps its counts without arrays: written with empty arrays, read back so.
    Free_Erddruck(&source.r);
    EXPECT_EQ(readInto(written(source), p), 0);
    EXPECT_EQ(p.r.layerCount, 0);
    EXPECT_EQ(p.r.layers, nullptr);
    EXPECT_EQ(p.r.waterLevel, 100.0);
}

TEST_F(ErddruckFile, FailingStreamsReportFailure)
{
    Problem p(1, 1, 1);
    char name[] = "/tmp/erddruckXXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    FILE *readOnly = std::fopen(name, "r");
    EXPECT_EQ(Write_Erddruck(readOnly, &p.r, &p.raum), 1);
    std::fclose(readOnly);
    close(fd);
    std::remove(name);
    // A full device takes the text into its buffer and fails when it is flushed.
    if (FILE *full = std::fopen("/dev/full", "w")) {
        EXPECT_EQ(Write_Erddruck(full, &p.r, &p.raum), 1);
        std::fclose(full);
    }
    EXPECT_EQ(Write_Erddruck(nullptr, &p.r, &p.raum), 1);
}

// ---- compaction and redistribution blocks ------------------------------------------------------

TEST_F(ErddruckFile, Blocks)
{
    ERDDR_UMLAGERUNG u;
    Init_Erddr_Umlagerung(&u);
    FILE *f = std::tmpfile();
    Begin_Data_Write(f, 1.0);
    const long start = std::ftell(f);
    EXPECT_EQ(Write_Erddr_Umlagerung(&u), 0);
    EXPECT_EQ(contentOf(f).substr(static_cast<size_t>(start)),
              "# ERDDR_UMLAGERUNG\n 1.000000 # Strukturversionsnummer\n 0  5.000000e-01 ");
    std::fclose(f);

    // Compaction block round trip, nested in a data file.
    ERDDR_VERDICHTUNG v, w;
    Init_Erddr_Verdichtung(&v);
    EXPECT_EQ(v.auxInt2, 1);
    EXPECT_EQ(v.auxDouble4, 40.0);
    v.auxInt1 = 3;
    v.auxDouble3 = 2.75;
    f = std::tmpfile();
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_Erddr_Verdichtung(&v), 0);
    std::rewind(f);
    Init_Erddr_Verdichtung(&w);
    EXPECT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Read_Erddr_Verdichtung(&w), 0);
    EXPECT_EQ(Data_Read_Level(), 0);
    EXPECT_EQ(w.auxInt1, 3);
    EXPECT_EQ(w.auxDouble1, 1.0);
    EXPECT_EQ(w.auxInt2, 1);
    EXPECT_EQ(w.auxDouble2, 25.0);
    EXPECT_EQ(w.auxDouble3, 2.75);
    EXPECT_EQ(w.auxDouble4, 40.0);
    std::fclose(f);

    // First value no number: auxInt1 1, then the next value fails; the level stays open.
    f = streamOf(" 1.0 # Datenversionsnummer\n# ERDDR_UMLAGERUNG\n 1.000000 # Strukturversionsnummer\n x 0.5");
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Read_Erddr_Umlagerung(&u), 1);
    EXPECT_EQ(u.auxInt1, 1);
    EXPECT_EQ(Data_Read_Level(), 1);
    std::fclose(f);

    // A failing stream.
    f = std::fopen("/dev/null", "r");
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_Erddr_Umlagerung(&u), 1);
    std::fclose(f);
    Begin_Data_Write(nullptr, 1.0);
}

}  // namespace
