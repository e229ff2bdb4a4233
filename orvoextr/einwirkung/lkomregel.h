// Load-collective groups of generation type 100: the group holds a generation rule (LkomRegel),
// the settings, items and factor rows of a "Generierungsvorschrift" of the check editor. The
// model cannot evaluate a rule; the first question for the count or a member of any rule group
// passes the model through the check editor over the temporary file "LGRP.TMP", lets it generate
// the collectives of every rule and reads them back as LkomListe. Every rule group of the
// position not yet generated is filled in that one pass.
//
// Persistent form (version 4): "%d %d %d %d %d %d %d %d %d %d %d" version, generated count, item
// count, settings 1 to 8; per item "%d %d %d %d"; "%d %d %d %d %d" row counts 1 and 2, rule type,
// value y, row count 3; per factor row "%d %d %.4f %.4f %.4f %.4f". Versions 1 to 3 are read too.
#pragma once

#include "orvoextr/einwirkung/lkomliste.h"

enum { LKOMREGEL_TAG = 100, LKOMREGEL_VERSION = 4, LKOMREGEL_GENERIERT = 1 };

struct LkomRegelItem {
    int v[4];
};

struct LkomRegelZeile {
    int i[2];
    float f[4];
};

struct LkomRegel {
    int tag;      // LKOMREGEL_TAG
    int version;  // 4
    int flags;    // LKOMREGEL_GENERIERT once generated; cleared by every read
    int generiert;  // number of collectives of the last generation
    int nItems;
    int settings[8];  // setting 1: superposition-rule index
    LkomRegelItem *items;
    int nZeilen[3];  // sizes of the three parts of the factor rows
    int regelTyp;    // 1 standard rule
    int wertY;       // carried unchanged
    LkomRegelZeile *zeilen;
    LkomListe *liste;  // the generated collectives, or null
};

// Generation operations of a generation type: 0 the explicit list (its flags slot answering
// 0x10000001), 100 the rule; null for every other type.
const Type_Ops *Get_LastkollektivGruppe_Ops(int genTyp);

LkomRegel *Create_LkomRegel(int nItems, int n1, int n2, int n3);
int Resize_LkomRegel(LkomRegel *r, int nItems, int n1, int n2, int n3);
void Free_LkomRegel(LkomRegel *r);
int Write_LkomRegel(FILE *file, const LkomRegel *r);
LkomRegel *Read_LkomRegel(FILE *file);
// The lines of a rule as Write_LkomRegel lays them out, read from the current position without
// judging their values: the first line (version, count of the generated collectives, item
// count), the item lines, from version 2 on the line of the row counts, then the rows. Every
// line ends with a line feed. A std::malloc'd text, or null when the counts cannot be read or
// the file ends before the last row (the position is then undefined).
char *Read_LkomRegel_Lines(FILE *file);
// The rule of a group of generation type 100, else null.
LkomRegel *Get_LastkollektivGruppe_LkomRegel(const LastkollektivGruppe *g);

// The generation pass for group g with rule r; with all set every other not generated rule group
// of the position is filled in the same pass. 1 when the pass reached its end, else 0.
int Generate_LkomRegel_Lastkollektive(LastkollektivGruppe *g, LkomRegel *r, int all);

// The editor steps the generation pass goes through. The defaults cannot pass the checks (their
// block steps fail); the check module installs its functions at start-up
// (Install_Nchw_Editor_Steps, nachweise/nchwdienste.h); a test installs its own.
struct LkomRegel_Editor_Steps {
    int (*writeActionsBlock)(FILE *file);
    void (*readActionsBlock)(FILE *file);
    int (*buildTables)(int skip);
    int (*writeChecksBlock)(FILE *file);
    void (*readChecksBlock)(FILE *file);
    int (*regenerate)(void);
    int (*writeGenerated)(int checkPosition, int rulePosition, FILE *file);
};
// Installs a table (null: the defaults).
void Set_LkomRegel_Editor_Steps(const LkomRegel_Editor_Steps *steps);

// Fills the actions editor tree, the check editor's tables and the check editor tree from the
// model through the file at path (opened "w+" twice, the first contents removed; the file stays
// with the checks block): the steps of the table above. 1 unless a stream failed.
int Fill_Editor_Trees(const char *path);
// While blocked (on 1 counts up, 0 down), and while a pass runs, a generation pass ends at once
// with the rule not generated: the editor trees are not rebuilt under a dialog or another pass.
void Block_LkomRegel_Generation(int on);
