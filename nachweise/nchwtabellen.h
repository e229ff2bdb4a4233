// The check editor's flat tables of the load structure: Einwirkungen, Lastfallordner, Lastfälle
// and imperfections, copied from the actions editor's nodes, linked once, then read by the
// factor rows, the generation, the rule editors and the consistency checks. Each table is one
// array owned here; entries keep their positions (pointers into a table stay valid) until the
// table is initialised again. The selection and favourability switches live in the entries.
#pragma once

enum { NCHW_LABEL_MAX = 30, NCHW_ORDNER_LABEL_MAX = 31 };

// Kind codes of an Einwirkung entry: the actions editor's kinds 1 to 5 as they are, 99
// Sonderlast (kind 6), 100 Erdbeben (kind 7).
enum { NCHW_SONDERLAST = 99, NCHW_ERDBEBEN = 100 };

struct NchwEinwirkung {
    int index;       // position in the table
    int nummer;
    int selected;    // marks the Einwirkungen that take part or may lead
    char label[NCHW_LABEL_MAX + 1];  // "%d: %s"
    int kind;        // kind code
    int kategorie;   // category index 0..10 (category - 1)
    int schwingung;  // "Schwingungserzeugend nach EC2"
    int kled;        // load-duration class 0 ständig .. 4 sehr kurz
    int kledAuto;    // class chosen automatically
    void *node;      // the actions editor's node
};

struct NchwLastfallGruppe {
    int typ;          // 0 additive, 1 alternative, 101 + bridge type
    int altSet;       // after linking: the set in which the folder competes inside its parent
    int ownIndex;     // row in the folder list - 1
    int parentIndex;  // parent's own index, -1 without; after linking the same as altSet
    char label[NCHW_ORDNER_LABEL_MAX + 1];
    NchwLastfallGruppe *parent;
    NchwEinwirkung *einwirkung;
    void *node;
};

struct NchwLastfall {
    int nummer;
    int selected;
    int unguenstig;  // 1 "ungünstig wirkend", 0 "günstig wirkend" (Lastfälle of permanent actions)
    int work[4];     // work fields of the generation
    char label[NCHW_LABEL_MAX + 1];
    NchwLastfallGruppe *gruppe;  // folder entry, NULL directly under the Einwirkung
    NchwEinwirkung *einwirkung;
    int altSet;  // alternative set number
    void *node;
};

struct NchwImperfektion {
    int nummer;
    int selected;
    int work[4];
    char label[NCHW_LABEL_MAX + 1];  // "-%d: %s"
    void *node;
};

// Free the previous array, set the count 0 and the capacity n, allocate n entries (none for
// n <= 0). The first three reset their label width; Init_Nchw_Imperfektionen raises the
// Lastfall label width to that of "Imperfektionen" when n > 0. Init_Nchw_Einwirkungen empties
// the folder and Lastfall tables, Init_Nchw_LastfallGruppen the Lastfall table, since their
// entries point into the table rebuilt: build the tables in this order.
void Init_Nchw_Einwirkungen(int n);
void Init_Nchw_LastfallGruppen(int n);
void Init_Nchw_Lastfaelle(int n);
void Init_Nchw_Imperfektionen(int n);

// Appends an entry (nothing when the table has no array or is full). name is the node's name;
// the label takes it without leading and trailing blanks.
void Add_Nchw_Einwirkung(int nummer, void *node, const char *name, int kind, int kategorie,
                         int schwingung, int kled, int kledAuto);
// Nothing when the Einwirkung index lies outside the Einwirkung table.
void Add_Nchw_LastfallGruppe(void *node, const char *name, int einwIndex, int parentIndex,
                             int typ, int ownIndex);
// set >= 0: the alternative set number; set = -r: the Lastfall lies in the folder of row r.
void Add_Nchw_Lastfall(int nummer, void *node, const char *name, int einwIndex, int set);
void Add_Nchw_Imperfektion(int nummer, void *node, const char *name);

// The first entry with the number; NULL when there is none.
NchwEinwirkung *Find_Nchw_Einwirkung(int nummer);
NchwLastfall *Find_Nchw_Lastfall(int nummer);
NchwImperfektion *Find_Nchw_Imperfektion(int nummer);

// Parents, alternative sets of the folders and of their Lastfälle; once after all adds.
void Link_Nchw_Tabellen(void);

// Counts and entries (NULL outside the table).
int Count_Nchw_Einwirkungen(void);
int Count_Nchw_LastfallGruppen(void);
int Count_Nchw_Lastfaelle(void);
int Count_Nchw_Imperfektionen(void);
NchwEinwirkung *Get_Nchw_Einwirkung(int i);
NchwLastfallGruppe *Get_Nchw_LastfallGruppe(int i);
NchwLastfall *Get_Nchw_Lastfall(int i);
NchwImperfektion *Get_Nchw_Imperfektion(int i);

// Greatest label widths in pixels (font 4096).
int Nchw_Einwirkung_Label_Width(void);
int Nchw_LastfallGruppe_Label_Width(void);
int Nchw_Lastfall_Label_Width(void);  // also the imperfections and "Imperfektionen"
// Number of Einwirkung entries with a kind code above 1.
int Count_Nchw_Veraenderliche(void);
// Highest alternative set number in use: 10 + the number of alternative folders.
int Nchw_Max_Alternativ_Set(void);

// The design situation the load cases of a folder type code bring: 2 seismic for 119
// ("alternative Erdbebenlast"), 1 accidental for 120 ("alternative Sonderlast"), 0 otherwise.
int Get_Bemessungssituation_Of_Typ(int typ);
// 1 for the bridge folder type codes whose load cases are alternatives (110, 111, 115, 118,
// 119, 120, 121), else 0.
int Is_Alternative_Folder_Type(int typ);
