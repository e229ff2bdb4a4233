// Source records of extreme values: for every point (row) and every result component one chain
// of source items for the minimum and one for the maximum, plus extra columns (the source of a
// whole row of single-valued results). Chains are index-linked inside one growable item pool,
// so recording a source allocates nothing once the pool is large enough.
//
// A table may keep only some of its rows (the points whose sources are printed or exported):
// the entries of the other rows are not held, their lookups answer null, and every operation
// on a null entry does nothing (and reports 0). A fine net's tables then cost the kept rows only.
//
// The binary and text forms carry memory addresses and are read back only by the same process
// into the same table.
#pragma once

#include <cstdio>

enum {
    EXTR_SRC_LASTKOLLEKTIV = 0x1000,  // load collective as a summand: "Lk%d"
    EXTR_SRC_LASTFALL = 0x2000,       // load case: "Lf%d" ("Ip%d" for an imperfection)
    EXTR_SRC_EINWIRKUNG = 0x4000,     // action: "Ew%d"
    EXTR_SRC_NACHWEIS = 0x8000,       // prefix "Nw%d:"
    EXTR_SRC_EXTREMIERUNG = 0x10000,  // prefix "Ex%d:"
    EXTR_SRC_LK_PREFIX = 0x20000,     // prefix "Lk%d:"
    EXTR_SRC_GRUPPE = 0x40000,        // prefix "Gr%d:"
    EXTR_SRC_OHNE_LK_PREFIX = 0x8000000,  // descriptor: no group/collective prefix with a collective
    EXTR_SRC_CHAIN = 0x10000000,      // descriptor: reference is an entry whose chain is copied
    EXTR_SRC_CONTEXT = 0x20000000,    // descriptor: reference is an ExtrInfo_Context
    EXTR_SRC_LK_ZEILEN = 0x40000000,  // descriptor: also append the context collective's rows
};

// Label options of Format_ExtrInfo_Text.
enum {
    EXTR_TEXT_OHNE_NACHWEIS = 1,
    EXTR_TEXT_OHNE_EXTREMIERUNG = 2,
    EXTR_TEXT_OHNE_LK_PREFIX = 4,
    EXTR_TEXT_SEITE = 8,  // "[max|min component]" after extremization and group items
    EXTR_TEXT_OHNE_GRUPPE = 16,
};

struct ExtrInfo;
struct Lastkollektiv;
struct Extremierung;
struct LastkollektivGruppe;
struct Nachweis;

struct ExtrInfo_Entry {
    int count;
    int first;
    int last;
    ExtrInfo *table;
};

// 24 bytes: the index before the pointer, so that no padding is needed (a fine net's tables hold
// millions of items).
struct ExtrInfo_Item {
    int kind;
    float factor;
    float coefficient;
    int next;
    void *reference;
};

// Argument of the append operations.
struct ExtrInfo_Source {
    int kind;
    float factor;
    float coefficient;
    void *reference;
};

// Reference of a context descriptor.
struct ExtrInfo_Context {
    ExtrInfo_Entry *source;
    int component;
    int side;
    Lastkollektiv *lastkollektiv;
    Extremierung *extremierung;
    LastkollektivGruppe *gruppe;
    Nachweis *nachweis;
};

struct ExtrInfo {
    int rows;
    int components;
    int extra;
    int stride;
    int longestChain;
    int capacity;
    ExtrInfo_Entry *entries;
    ExtrInfo_Entry *freeList;
    ExtrInfo_Item *items;
    // Rows held: keptRows entries blocks of stride entries each; rowSlot maps a row to its block
    // (-1: not kept). Without rowSlot every row is kept in its own place.
    int keptRows;
    int *rowSlot;
};

ExtrInfo *Create_ExtrInfo(int rows, int components, int extra);
int Init_ExtrInfo(int rows, int components, int extra, ExtrInfo *header);
// A table keeping only the rows whose flag in keep (rows flags) is nonzero; keep null keeps all.
ExtrInfo *Create_ExtrInfo_Rows(int rows, int components, int extra, const unsigned char *keep);
// An empty table of the shape of model (rows, columns and kept rows); null for a null model or
// when memory is short.
ExtrInfo *Create_ExtrInfo_Like(const ExtrInfo *model);
// True when the table holds row (0 for a row outside the table).
int Is_ExtrInfo_Row_Kept(const ExtrInfo *table, int row);
void Clear_ExtrInfo(ExtrInfo *header);
void Free_ExtrInfo(ExtrInfo *table);
int Reset_ExtrInfo(ExtrInfo *table);

ExtrInfo_Entry *Get_ExtrInfo_Entry(ExtrInfo *table, int row, int component, int side);
ExtrInfo_Entry *Get_ExtrInfo_Extra_Entry(ExtrInfo *table, int row, int column);

int Append_ExtrInfo_Source(const ExtrInfo_Source *source, ExtrInfo_Entry *entry);
int Prepend_ExtrInfo_Source(const ExtrInfo_Source *source, ExtrInfo_Entry *entry);
int Append_ExtrInfo_Chain(const ExtrInfo_Entry *source, ExtrInfo_Entry *target, double factor);
void Clear_ExtrInfo_Entry(ExtrInfo_Entry *entry);
int Set_ExtrInfo_Source(const ExtrInfo_Source *source, ExtrInfo_Entry *entry);
int Set_ExtrInfo_Chain(const ExtrInfo_Entry *source, ExtrInfo_Entry *target, double factor);
int Append_ExtrInfo_Lastkollektiv(const Lastkollektiv *k, ExtrInfo_Entry *entry, double factor);
int Append_ExtrInfo_Context(int component, int side, Lastkollektiv *k, Extremierung *e,
                            LastkollektivGruppe *g, Nachweis *n, int kind, double factor,
                            double coefficient, ExtrInfo_Entry *entry);

int Write_ExtrInfo(FILE *file, const ExtrInfo *table);
int Read_ExtrInfo(FILE *file, ExtrInfo *table);
int Write_ExtrInfo_Text(FILE *file, const ExtrInfo *table);
int Read_ExtrInfo_Text(FILE *file, ExtrInfo *table);

// The label of an entry into buffer (size characters with the terminator); the text length, 0
// for an empty entry, -1 for an entry without table or with a broken index.
int Format_ExtrInfo_Text(char *buffer, int size, const ExtrInfo_Entry *entry, int options,
                         const char *const *componentNames);
// Writes the label wrapped at "+" signs; 1 on success (nothing to write included), 0 on failure.
int Print_ExtrInfo_Text(FILE *file, const ExtrInfo_Entry *entry, int options, const char *lead,
                        int firstWidth, const char *contText, int contWidth, char fill,
                        const char *const *componentNames);
