// Sections of the exchange file with the cross-section program 7Q-QELM: the file's name, the
// test for the program's full installation and the reader of one section block.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kvtlib/kvtfile.h"
#include "membersection.h"
#include "platform/orvowin/environment.h"
#include "platform/os/paths.h"

namespace {

// Loads one section block from an open stream into DWQB_Current_Section and holds the process-wide
// state around it: the file name Open_QELM_File uses, the options switch and the remembered result
// of the installation test. Read_Imported_Section asks Qelm_Full_Available whether to take the
// extended part of a block, so Enable_Qelm_Options has to run before the read for that part to
// count.
char qelmName[101] = "QELM.EIN";
int optionsOn = 0;
int fullInstalled = -1;  // not decided yet

// One line of at most size-1 characters; false at the end of the file or for a longer line
// (its rest is consumed).
bool readLine(FILE *fp, char *buf, int size)
{
    if (!std::fgets(buf, size, fp))
        return false;
    const size_t n = std::strlen(buf);
    // With size 101, 99 characters plus the newline still fit; 100 characters leave the newline
    // unread and the line is rejected. The end-of-file test lets a shorter last line without a
    // newline pass.
    if (n > 0 && buf[n - 1] != '\n' && !std::feof(fp)) {
        int c;
        while ((c = std::fgetc(fp)) != EOF && c != '\n') {
        }
        return false;
    }
    return true;
}

void message(FILE *messages, const char *text)
{
    if (messages)
        std::fprintf(messages, " %s\n", text);
}

} // namespace

const char *Set_QELM_File_Name(const char *name)
{
    if (!name)
        return nullptr;
    std::snprintf(qelmName, sizeof qelmName, "%s", name);
    return qelmName;
}

const char *QELM_File_Name(void) { return qelmName; }

FILE *Open_QELM_File(const char *mode) { return KVTOpenComponentFile(qelmName, mode); }

std::string Qelm_Program_File(const char *file)
{
    const char *exec = KVTGetEnv("EXEC");
    // The empty string means "no path". With EXEC set to /opt/x, the file Q gives
    // /opt/x/7Q-QELM/Q.
    if (!exec || !*exec || !file)
        return std::string();
    return std::string(exec) + "/7Q-QELM/" + file;
}

int Qelm_Full_Installed(void)
{
    const std::string q = Qelm_Program_File("Q"), viewer = Qelm_Program_File("Shapeview");
    return !q.empty() && osAccess(q.c_str(), 1) == 0 && osAccess(viewer.c_str(), 1) == 0;
}

int Qelm_Full_Available(void)
{
    // Returning before the probe leaves fullInstalled at -1, so an early call fixes no result. The
    // first call after Enable_Qelm_Options probes the disk; later ones repeat its answer.
    if (!optionsOn)
        return 0;
    if (fullInstalled < 0)
        fullInstalled = Qelm_Full_Installed();
    return fullInstalled;
}

void Enable_Qelm_Options(void)
{
    optionsOn = 1;
    profileManagerSwitch = 1;
}

void Reset_Qelm_State_For_Tests(void)
{
    std::strcpy(qelmName, "QELM.EIN");
    optionsOn = 0;
    fullInstalled = -1;
}

// Returns 0 for a complete block, else 1. kenns and params may each be null; otherwise they need
// room for one entry per wall line, up to DWQB_SAVED_MAX.
int Read_Imported_Section(FILE *fp, FILE *messages, int *kenns, double (*params)[9])
{
    DWQB_Section &S = DWQB_Current_Section;
    // These defaults stay when the stream is null or the first line fails. The zero counts stay
    // after any failure, since the real ones are stored only at the very end.
    std::strcpy(S.name, " ?????");
    S.n_nodes_saved = S.n_lines_saved = 0;
    S.id1 = 1, S.id2 = S.id3 = -1;
    S.flags = 0;
    if (!fp)
        return 1;
    char line[202];
    int type = 0, ext = 0;
    if (!readLine(fp, line, 101))
        return 1;
    // %i also takes C prefixes: 0x10 reads as 16, 010 as 8. The second number may be absent, which
    // makes the block not extended.
    const int got = std::sscanf(line, " %i %i", &type, &ext);
    if (got < 1)
        return 1;
    const bool extended = got == 2 && ext > 0;
    const bool full = Qelm_Full_Available() != 0;
    S.id1 = type, S.id2 = S.id3 = 0;
    if (!readLine(fp, line, 101))
        return 1;
    if (const char *q = std::strchr(line, '\'')) {
        const char *e = std::strchr(q + 1, '\'');
        // Without a closing quote the name runs to the end of the line. A line with no quote at
        // all gives an empty name, not a failure.
        size_t n = e ? size_t(e - q - 1) : std::strcspn(q + 1, "\r\n");
        n = std::min<size_t>(n, 27);
        std::memcpy(S.name, q + 1, n);
        S.name[n] = '\0';
    } else {
        S.name[0] = '\0';
    }
    int nNodes = 0;
    if (!readLine(fp, line, 101) || std::sscanf(line, " %d", &nNodes) != 1)
        return 1;
    if (nNodes > DWQB_SAVED_MAX) {
        message(messages, "Es sind zuviele Knoten im 7Q-QELM-Profil vorhanden.");
        return 1;
    }
    for (int i = 0; i < nNodes; ++i) {
        int nr;
        float y, z;
        if (!readLine(fp, line, 101) || std::sscanf(line, " %d%f%f", &nr, &y, &z) != 3)
            return 1;
        S.node_nr[i] = nr, S.node_y[i] = y, S.node_z[i] = z;
    }
    int nLines = 0;
    if (!readLine(fp, line, 101) || std::sscanf(line, " %d", &nLines) != 1)
        return 1;
    if (nLines > DWQB_SAVED_MAX) {
        message(messages, "Es sind zuviele Kanten im 7Q-QELM-Profil vorhanden.");
        return 1;
    }
    auto nodeIndex = [&](int nr) {
        for (int k = 0; k < nNodes; ++k)
            if (S.node_nr[k] == nr)
                return k;
        return -1;
    };
    for (int i = 0; i < nLines; ++i) {
        int nr, a, b;
        float t;
        if (!readLine(fp, line, 101) || std::sscanf(line, " %d%d%d%f", &nr, &a, &b, &t) != 4)
            return 1;
        // Ends are stored as positions, not numbers: with nodes 10, 20, 30 a line from 10 to 30
        // gets 0 and 2. Of two nodes with the same number the first is found.
        const int ia = nodeIndex(a), ib = nodeIndex(b);
        if (ia < 0 || ib < 0)
            return 1;
        S.line_nr[i] = nr, S.line_anf[i] = ia, S.line_end[i] = ib, S.line_t[i] = t;
        if (kenns)
            kenns[i] = 0;
        if (params) {
            std::fill(params[i], params[i] + 9, 0.0);
            params[i][0] = params[i][1] = t;
        }
    }
    if (full && extended) {
        int count = 0;
        if (!readLine(fp, line, 101) || std::sscanf(line, " %d", &count) != 1)
            return 1;
        // Rows go by position to the wall lines already read, so a larger count must not write
        // past them in kenns and params.
        count = std::min(count, nLines);
        for (int i = 0; i < count; ++i) {
            int k, u1, u2, u3;
            double r[9];
            if (!readLine(fp, line, 201) ||
                std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &k, &u1, &u2,
                            &u3, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8]) != 13)
                return 1;
            if (kenns)
                kenns[i] = k;
            if (params) {
                // The file has another order than params: a row with the values 1 to 9 is stored
                // as 1 2 3 8 9 4 5 6 7.
                const double p[9] = {r[0], r[1], r[2], r[7], r[8], r[3], r[4], r[5], r[6]};
                std::memcpy(params[i], p, sizeof p);
            }
        }
        int flags = 0;
        double e[8];
        if (!readLine(fp, line, 201))
            return 1;
        const int n = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &e[0], &e[1],
                                  &e[2], &e[3], &e[4], &e[5], &e[6], &e[7]);
        if (n < 1)
            return 1;
        // sscanf also counted the flag word. A flag is taken over only if its values are present:
        // with two values IT and IOMEGA can be set, while the shear centre needs all eight.
        const int values = n - 1;
        double *v = S.values;
        if ((flags & DWQB_GIVEN_IT) && values >= 1)
            S.flags |= DWQB_GIVEN_IT, v[DWQB_VAL_IT] = e[0];
        if ((flags & DWQB_GIVEN_IOMEGA) && values >= 2)
            S.flags |= DWQB_GIVEN_IOMEGA, v[DWQB_VAL_IOMEGA] = e[1];
        if ((flags & DWQB_GIVEN_SHEAR_CENTRE) && values >= 8) {
            S.flags |= DWQB_GIVEN_SHEAR_CENTRE;
            v[DWQB_VAL_IOMEGA_S] = e[2], v[DWQB_VAL_YM] = e[3], v[DWQB_VAL_ZM] = e[4];
            v[DWQB_VAL_R_OMEGA] = e[5], v[DWQB_VAL_IOMEGA_Z] = e[6], v[DWQB_VAL_IOMEGA_Y] = e[7];
        }
    }
    S.n_lines_saved = nLines;
    S.n_nodes_saved = nNodes;
    return 0;
}
