// Shared pieces of the load and check model tests: streams from and to strings, and a small load
// structure the check records refer to.
#pragma once

#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomliste.h"

#include "kvtlib/kvtmem.h"

#include <cstdio>
#include <cstring>
#include <string>

// A stream holding the given bytes, positioned at the start.
inline FILE *streamOf(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

inline std::string contentsOf(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

// Actions 1 "G" (load case 101), 2 "Q" (load cases 102 and 103) and 3 "S" (load case 104),
// and the imperfection action 4 with the imperfection 3 (load case 50003).
struct LoadFixture {
    EinwirkungsGruppe *group = Create_EinwirkungsGruppe();
    Einwirkung *g = New_Einwirkung(group, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Einwirkung *q = New_Einwirkung(group, 1, 2, 0, 2, 2, "Q", 0, nullptr);
    Einwirkung *s = New_Einwirkung(group, 1, 2, 0, 3, 3, "S", 0, nullptr);
    Einwirkung *imp = New_Einwirkung(group, 0, 1, 0, 4, 4, "Imperfektionen", 0, nullptr);
    Lastfall *lc101 = New_Lastfall(g, 0, 101, 101, "G1", 0, nullptr, nullptr);
    Lastfall *lc102 = New_Lastfall(q, 0, 102, 102, "Q1", 0, nullptr, nullptr);
    Lastfall *lc103 = New_Lastfall(q, 0, 103, 103, "Q2", 0, nullptr, nullptr);
    Lastfall *lc104 = New_Lastfall(s, 0, 104, 104, "S1", 0, nullptr, nullptr);
    Lastfall *imp3 = New_Lastfall(imp, 0, To_Imperfektion_Nummer(3), To_Imperfektion_Id(3), "I3",
                                  0, nullptr, nullptr);
    LoadFixture() { imp->flags |= EINWIRKUNG_IMPERFEKTION; }
    ~LoadFixture() { Free_EinwirkungsGruppe(group); }
    LoadFixture(const LoadFixture &) = delete;
    LoadFixture &operator=(const LoadFixture &) = delete;
};

// Actions G (permanent), Q1 and Q2 (variable) with one additive load case each (g 1, q1 2, q2 3),
// and the golden extremization over them: G with (f1 1.0, f2 1.35, f3 = f4 = 1), Q1 and Q2 with
// (0, 1.5, 0.7, 1.0).
struct GoldenActions {
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Einwirkung *Q1 = New_Einwirkung(actions, 1, 2, 0, 2, 2, "Q1", 0, nullptr);
    Einwirkung *Q2 = New_Einwirkung(actions, 1, 2, 0, 3, 3, "Q2", 0, nullptr);
    Lastfall *g = New_Lastfall(G, 1, 1, 1, "g", 0, nullptr, nullptr);
    Lastfall *q1 = New_Lastfall(Q1, 1, 2, 2, "q1", 0, nullptr, nullptr);
    Lastfall *q2 = New_Lastfall(Q2, 1, 3, 3, "q2", 0, nullptr, nullptr);
    GoldenActions() = default;
    ~GoldenActions() { Free_EinwirkungsGruppe(actions); }
    GoldenActions(const GoldenActions &) = delete;
    GoldenActions &operator=(const GoldenActions &) = delete;
    Extremierung *golden(unsigned flags, int number = 1)
    {
        Extremierung *e = Create_Extremierung(flags | 2, number, number, "E");
        Add_Extremierung_Zeile(e, 2, g, 1.0, 1.35, 1.0, 1.0);
        Add_Extremierung_Zeile(e, 2, q1, 0.0, 1.5, 0.7, 1.0);
        Add_Extremierung_Zeile(e, 2, q2, 0.0, 1.5, 0.7, 1.0);
        return e;
    }
};

// What a writer produces, as a string.
template <class Record>
std::string writtenBy(int (*write)(FILE *, Record *), Record *record)
{
    FILE *f = std::tmpfile();
    const int ok = write(f, record);
    std::string s = contentsOf(f);
    std::fclose(f);
    return ok ? s : std::string("<failed>");
}

// Field by field (the record has padding between its fields).
inline bool sameSettings(const NachweisGruppeData &a, const NachweisGruppeData &b)
{
    auto same = [](const auto &x, const auto &y) {
        return std::memcmp(&x, &y, sizeof x) == 0;
    };
    return a.snow == b.snow && same(a.paraInt, b.paraInt) && same(a.paraDouble, b.paraDouble)
           && same(a.holzInt, b.holzInt) && same(a.holzDouble, b.holzDouble)
           && same(a.kmod, b.kmod) && a.moreInt == b.moreInt
           && same(a.moreDouble, b.moreDouble);
}
