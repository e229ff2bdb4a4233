// Fastener message texts.
#include "Meba76qt/fastener/fastenermessage.h"

#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <cstdio>

namespace {

// Marks of the rule set without annex: the same text as with an annex, or no text.
const char SAME[] = "=";
// Both marks are recognised by address, not by content: the lookups test t.din == SAME and text ==
// NONE on pointers. A row must therefore name the constant itself; a literal "-" typed into a row
// may be a different object and would then be shown to the user as text. NONE is tested after the
// column is chosen, so it works in the annex column as well as in the DIN column.
const char NONE[] = "-";

// One row of kTexts or kNotices. The pointers refer to string constants that live as long as the
// program, so rows own nothing and the lookups can hand the pointers on without copying. A row
// carries two wordings for one code, and the annex state at the time of the call picks the column.
struct MessageText {
    // The search key. Rows are found by comparing this number, not by their position, so gaps are
    // allowed and the order of rows is free. It must not be 0, because the public functions return
    // before any lookup for that code. Within one table a code may stand once; a second row with
    // the same code would stay hidden behind the first.
    int code;
    const char *annex;  // with a national annex; NONE: no text
    // With SAME the lookup goes back to the annex column of the same row, so a change to that
    // wording also changes what is shown without an annex. Give the row its own text here if the
    // two rule sets are to differ.
    const char *din;    // without annex (DIN 1052): its own text, SAME or NONE
};

// The wordings behind fastenerMessage, and behind the notices of those codes that noticeAsMessage
// names. Codes 1000 and 1001 have no row here because textOf handles them ahead of the search. The
// strings hold DOS bytes for umlauts and other special characters, and fastenerMessage passes them
// on unconverted, so new rows must use the same bytes.
const MessageText kTexts[] = {
    {1,
     "Klammerdurchmesser muss >= 1,5 und <= 2 mm sein",
     SAME},
    {2,
     "Klammerdurchmesser muss >= 1,0 und <= 1,6 mm sein",
     SAME},
    {3,
     "Verbindungen mit Klammern d\x81" "rfen nur einschnittig ausgef\x81" "hrt werden",
     SAME},
    {4,
     "Durchmesser des Verbindungsmittels <= 0",
     SAME},
    {6,
     "Verbindungsmittel ist zu kurz ",
     SAME},
    {7,
     "Verbindungsmittel ist zu kurz f\x81" "r zweischnittige Verbindung",
     SAME},
    {8,
     "Einschlagtiefe < 4 d ",
     SAME},
    {9,
     "Einschraubtiefe < 4 d ",
     SAME},
    {10,
     "N\x84" "gel, Schrauben oder Klammern k\x94" "nnen nur in einschnittiger "
     "Verbindung mit Blechen ausgef\x81" "hrt werden",
     SAME},
    {11,
     "Verbindungsmittel ist zu lang",
     SAME},
    {12,
     "Stahl-Stahl-Verbindungen k\x94" "nnen nicht nachgewiesen werden",
     SAME},
    {13,
     "Holz zu d\x81" "nn, Spaltgefahr gem. Gl. (8.18)",
     NONE},
    {14,
     "Seitenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (8.18)",
     "Seitenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (218)"},
    {15,
     "Seitenholz 2 zu d\x81" "nn, Spaltgefahr gem. Gl. (8.18)",
     "Seitenholz 2 zu d\x81" "nn, Spaltgefahr gem. Gl. (218)"},
    {16,
     "Mittenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (8.18)",
     "Mittenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (218)"},
    {17,
     "Hholz zu d\x81" "nn, Spaltgefahr gem. Gl. (8.19)",
     NONE},
    {18,
     "Seitenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (8.19)",
     "Seitenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (219)"},
    {19,
     "Seitenholz 2 zu d\x81" "nn, Spaltgefahr gem. Gl. (8.19)",
     "Seitenholz 2 zu d\x81" "nn, Spaltgefahr gem. Gl. (219)"},
    {20,
     "Mittenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (8.19)",
     "Mittenholz zu d\x81" "nn, Spaltgefahr gem. Gl. (219)"},
    {21,
     "Mindestholzdicke (24mm) des Seitenholz unterschritten ",
     "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, "
     "7.2.3(1)"},
    {22,
     "Mindestholzdicke (30mm) des Seitenholz unterschritten, gem. "
     "ETA-19/0553, Anhang B ",
     NONE},
    {23,
     "Mindestholzdicke (40mm) des Seitenholz unterschritten, gem. "
     "ETA-19/0553, Anhang B ",
     NONE},
    {24,
     "Mindestabstand a1 unterschritten ",
     SAME},
    {25,
     "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten ",
     "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten "},
    {26,
     "Mindestholzdicke (24mm) des Mittenholz unterschritten ",
     "Mindestholzdicke (24mm) des Mittenholz unterschritten, gem. DIN 1052, "
     "7.2.3(1)"},
    {27,
     "Mindestholzdicke (30mm) des Mittenholz unterschritten, gem. "
     "ETA-19/0553, Anhang B ",
     NONE},
    {28,
     "Mindestholzdicke (40mm) des Mittenholz unterschritten, gem. "
     "ETA-19/0553, Anhang B ",
     NONE},
    {29,
     "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)",
     "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. DIN "
     "1052, 13.3.3(10)"},
    {30,
     "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. 8.9 (2)",
     "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. DIN "
     "1052, 13.3.3(10)"},
    {31,
     "SPAX-Schrauben in Verbindung mit Gipskarton gem\x84" "\xE1" " Z-9.1-449, 1.2 "
     "nicht zul\x84" "ssig",
     "SPAX-Schrauben in Verbindung mit Gipskarton gem\x84" "\xE1" " Z-9.1-449, 3.1 "
     "nicht zul\x84" "ssig"},
    {32,
     "SPAX-Schrauben in Verbindung mit Fermacell gem\x84" "\xE1" " Z-9.1-449, 1.2 nicht "
     "zul\x84" "ssig",
     "SPAX-Schrauben in Verbindung mit Fermacell gem\x84" "\xE1" " Z-9.1-449, 3.1 nicht "
     "zul\x84" "ssig"},
    {33,
     "ASSY-Schrauben in Verbindung mit Gipskarton gem\x84" "\xE1" " ETA-11/0190, 1.2 "
     "nicht zul\x84" "ssig",
     "ASSY-Schrauben in Verbindung mit Gipskarton gem\x84" "\xE1" " Z-9.1-449, 3.1 "
     "nicht zul\x84" "ssig"},
    {34,
     "Holzwerkstoffe d\x81" "rfen sich nur auf der Seite des Schraubenkopfes "
     "befinden (ETA-11/0190, A1.2)",
     NONE},
    {35,
     "ASSY-Schrauben in Verbindung mit Fermacell gem\x84" "\xE1" " ETA-11/0190, 1.2 "
     "nicht zul\x84" "ssig",
     "ASSY-Schrauben in Verbindung mit Fermacell gem\x84" "\xE1" " Z-9.1-449, 3.1 nicht "
     "zul\x84" "ssig"},
    {36,
     "Keine kraftschl\x81" "ssige Verbindung zum Stahlblech bei Verwendung von "
     "Zylinder- oder Tellerkopfschrauben",
     SAME},
    {37,
     "gem\x84" "\xE1" " ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen",
     "gem\x84" "\xE1" " ETA-11/0190, 4.2 muss die Holzdicke mindestens 1,2d betragen"},
    {38,
     "gem\x84" "\xE1" " Z-9.1-449, m\x84" "ssen bei Holzwerkstoffen mit Schrauben >=12mm "
     "Unterlegscheiben verwendet werden",
     SAME},
    {39,
     "gem\x84" "\xE1" " ETA-11/0190 A.1.3.2 muss die Holzdicke mindestens 1,2d betragen",
     SAME},
    {40,
     "gem\x84" "\xE1" " Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung "
     "mindestens 30 mm betragen",
     SAME},
    {41,
     "gem\x84" "\xE1" " Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung "
     "mindestens 40 mm betragen",
     SAME},
    {42,
     "gem\x84" "\xE1" " Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung "
     "mindestens 80 mm betragen",
     SAME},
    {43,
     "gem\x84" "\xE1" " Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung "
     "mindestens 30 mm betragen",
     SAME},
    {44,
     "gem\x84" "\xE1" " Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung "
     "mindestens 40 mm betragen",
     SAME},
    {45,
     "gem\x84" "\xE1" " Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung "
     "mindestens 80 mm betragen",
     SAME},
    {46,
     "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung f\x81" "r DIN EN "
     "1995 existiert",
     NONE},
    {47,
     "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung f\x81" "r DIN EN "
     "1995 existiert",
     NONE},
    {48,
     "Bei D\x81" "beln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. ",
     SAME},
    {49,
     "Bei D\x81" "beln besonderer Bauart sind nur f\x84" "r Vollholz, Brett- oder "
     "Balkenschichtholz oder Furnierschichtholz zugelassen. ",
     NONE},
    {50,
     "Vorderer/Hinterer Mindestrandabstand (e1c, e1t) unterschritten",
     SAME},
    {51,
     "gem\x84" "\xE1" " ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 24 mm "
     "betragen",
     NONE},
    {52,
     "gem\x84" "\xE1" " ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 24 mm "
     "betragen",
     NONE},
    {53,
     "gem\x84" "\xE1" " ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 30 mm "
     "betragen",
     "gem\x84" "\xE1" " Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 30 mm "
     "betragen"},
    {54,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 40 mm "
     "betragen",
     "gem\x84" "\xE1" " Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 40 mm "
     "betragen"},
    {55,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 80 mm "
     "betragen",
     "gem\x84" "\xE1" " Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 40 mm "
     "betragen"},
    {56,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 100 mm "
     "betragen",
     NONE},
    {57,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 30 mm "
     "betragen",
     "gem\x84" "\xE1" " Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 30 mm "
     "betragen"},
    {58,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 40 mm "
     "betragen",
     "gem\x84" "\xE1" " Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 40 mm "
     "betragen"},
    {59,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 80 mm "
     "betragen",
     "gem\x84" "\xE1" " Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 40 mm "
     "betragen"},
    {60,
     "gem\x84" "\xE1" " ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 100 mm "
     "betragen",
     NONE},
    {61,
     "gem\x84" "\xE1" " ETA-11/0190, 4.2 d\x81" "rfen Schrauben \x8C" " \xF2" " 8 mm nur in die Holzarten "
     "Fichte, Tanne oder Kiefer eingeschraubt werden",
     "gem\x84" "\xE1" " Z-9.1-614, 1.2 d\x81" "rfen Schrauben \x8C" " \xF2" " 8 mm ohne Vorbohren nur in "
     "die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"},
    {62,
     "gem\x84" "\xE1" " ETA-11/0190, 4.2 d\x81" "rfen Schrauben \x8C" " \xF2" " 8 mm nur in die Holzarten "
     "Fichte, Tanne oder Kiefer eingeschraubt werden",
     SAME},
    {63,
     "gem\x84" "\xE1" " ETA-19/0553, 3.11 d\x81" "rfen Schrauben d >= 8 mm nur in die "
     "Holzarten Fichte, Tanne, Kiefer oder Laubholz eingeschraubt werden",
     NONE},
    {64,
     "Schrauben mit d>4 d\x81" "rfen nur in NKL 1 und 2 verwendet werden "
     "(ETA-11/0190, 1.2)",
     NONE},
    {65,
     "Schrauben mit d\xF3" "4 d\x81" "rfen nur in NKL 1 verwendet werden (ETA-11/0190, "
     "1.2)",
     NONE},
    {66,
     "gem\x84" "\xE1" " ETA-11/0190, A.2.4.2 muss OSB mindestens 12 mm dick sein",
     NONE},
    {67,
     "gem\x84" "\xE1" " ETA-11/0190, A.2.4.2 muss die Spanplatte mindestens 13 mm dick "
     "sein",
     NONE},
    {68,
     "SPAX-Schrauben in Laubholz nur mit Vorbohren gem\x84" "\xE1" " Z-9.1-449, 4.3",
     SAME},
    {69,
     "Holzwerkstoff- und Stahlplatten sollten gem\x84" "\xE1" " ETA-12/0114, 4.2.2 nur "
     "auf der Schraubenkopfseite angebracht sein",
     NONE},
    {70,
     "Mindestdicke gem\x84" "\xE1" " ETA-12/0114, 4.2.2 unterschritten",
     NONE},
    {71,
     "Klammerdurchmesser muss >= 1 und <= 2 mm sein",
     SAME},
    {72,
     "Bei einseitiger Beplankung muss Rippenbreite/-h\x94" "he >= 0.25 sein",
     SAME},
    {73,
     "av muss bei Klammern <= 150 mm sein",
     SAME},
    {74,
     "av muss bei N\x84" "geln <= 150 mm sein",
     SAME},
    {75,
     "av muss bei Schrauben <= 200 mm sein",
     SAME},
    {76,
     "Schraubendurchmesser muss >= 4.0 mm sein",
     SAME},
    {77,
     "Schraubenverbindungen in Fermacell nicht zul\x84" "ssig",
     SAME},
    {78,
     "Nagelabstand < 20 d",
     SAME},
    {79,
     "Nagelabstand a1 zu klein",
     SAME},
    {80,
     "Tafelmindestbreite muss >= H/4 sein",
     SAME},
    {81,
     "Bemessungslast Ed muss <= 5.0 KN/m sein",
     SAME},
    {82,
     "Verbindungsmittel zu kurz",
     SAME},
    {83,
     "Vertikale Rippe/Lamelle zu schmal",
     "Vertikale Rippe zu schmal"},
    {84,
     "Horizontale Rippe/Lamelle zu schmal",
     "Horizontale Rippe zu schmal"},
    {85,
     "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten",
     NONE},
    {86,
     "Nach NAD d\x81" "rfen Ring- und Scheibd\x81" "bel aus Aluminiumlegierung nur in "
     "Nutzungsklasse 1 und 2 verwendet werden",
     "Nach DIN 1052 d\x81" "rfen Ring- und Scheibd\x81" "bel aus Aluminiumlegierung nur "
     "in Nutzungsklasse 1 und 2 verwendet werden"},
    {87,
     "fuk = 0",
     SAME},
    {88,
     "A = 0",
     SAME},
    {94,
     "Berechnung von Sondern\x84" "geln nur mit NAD m\x94" "glich",
     NONE},
    {95,
     "Seitenholz zu kurz",
     SAME},
    {96,
     "Mindestabstand a4,tc \x81" "berschritten, Holz nicht hoch genug",
     "Mindestabstand a2,tc \x81" "berschritten, Holz nicht hoch genug"},
    {97,
     "Spaltgefahr => Seitenholz zu d\x81" "nn oder Nagel zu dick",
     SAME},
    {98,
     "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!",
     SAME},
    {99,
     "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!",
     SAME},
    {100,
     "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!",
     SAME},
    {101,
     "Es m\x81" "ssen mindestens 2 Verbindungsmittel pro Sto\xE1" "h\x84" "lfte gew\x84" "hlt "
     "werden!",
     SAME},
    {102,
     "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt ",
     SAME},
    {103,
     "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt ",
     SAME},
    {104,
     "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt ",
     SAME},
    {105,
     "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt ",
     SAME},
    {106,
     "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt ",
     SAME},
    {107,
     "Nagelabst\x84" "nde zu gro\xE1" " (Seitenholz ist zu lang)",
     SAME},
    {108,
     "Sparren nicht hoch genug => Verbindungsmittel k\x94" "nnen nicht "
     "untergebracht werden",
     NONE},
    {109,
     "Nagelabst\x84" "nde zu gro\xE1" ", Seitenholz ist zu hoch",
     SAME},
    {110,
     "N\x84" "gelVerbindungsmittel ist zu kurz oder Seitenholz zu dick",
     SAME},
    {111,
     "Mindestdicke des Mittelholz unterschritten",
     SAME},
    {112,
     "D\x81" "bel zu hoch",
     SAME},
    {113,
     "Seitenholz zu d\x81" "nn bzw. Nageldurchmesser zu gro\xE1",
     SAME},
    {114,
     "Mindestholzdicke im Seitenholz (24 mm) unterschritten",
     SAME},
    {115,
     "Mindestabstand a3,t in Faserrichtung zum beanspruchten Rand "
     "unterschritten ",
     SAME},
    {116,
     "Mindestabstand a3,c in Faserrichtung zum unbeanspruchten Rand "
     "unterschritten ",
     SAME},
    {117,
     "Mindestabstand a4,t senkrecht zur Faserrichtung zum beanspruchten "
     "Rand unterschritten ",
     SAME},
    {118,
     "Mindestabstand a4,c senkrecht zur Faserrichtung zum unbeanspruchten "
     "Rand unterschritten ",
     SAME},
    {119,
     "Vorderer/Hinterer Mindestrandabstand (a3c, a3t) unterschritten",
     "Vorderer/Hinterer Mindestrandabstand (a1c, a1t) unterschritten"},
    {120,
     "Oberer/Unterer Mindestrandabstand (a2c, a2t) unterschritten",
     SAME},
    {121,
     "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten",
     NONE},
    {122,
     "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) "
     "unterschritten",
     NONE},
    {123,
     "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten",
     NONE},
    {124,
     "Bitte mindestens eine g\x81" "ltige Schnittgr\x94" "\xE1" "enkombination eingeben",
     SAME},
    {125,
     "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gew\x84" "hlt",
     NONE},
    {126,
     "Zu wenig Verbindungsmittel am Sparrenanschluss gew\x84" "hlt",
     NONE},
    {127,
     "Seitenholz 1 nicht hoch genung ",
     SAME},
    {128,
     "Seitenholz 2 nicht hoch genung ",
     SAME},
    {129,
     "Der Steg ist zu schmal ",
     SAME},
    {130,
     "Mindesteblechdicke (3mm) unterschritten",
     SAME},
    {131,
     "Blechrandabstand e2 oder e3 zu klein",
     SAME},
    {132,
     "Mindestdurchmesser 4mm unterschritten",
     NONE},
    {133,
     "Der charaktistische Wert des Ausziehparameters fax,k muss >= 50E-6 \xCB" "\xCB" " "
     "sein ",
     SAME},
    {134,
     "Der Durchmesser muss >= 4mm sein ",
     SAME},
    {135,
     "Die Eindringtiefe von lef muss >= 8d sein ",
     SAME},
    {136,
     "Der charaktistische Wert des Ausziehparameters fax,k muss >= 4,5 sein ",
     SAME},
    {137,
     "Der muss mindestens 3 Schichten durchdringen ",
     SAME},
    {138,
     "Gem. ETA-19/0553, 3.11, Tab. 4 max. Eindringt. ohne Vorbohren "
     "ueberschr. ",
     SAME},
    {139,
     "Gem. ETA-19/0553, 3.11, Tab. 5 max. Eindringt. ohne Vorbohren "
     "ueberschr. ",
     SAME},
    {140,
     "Gem. ETA-19/0553, 3.11, max. Eindringl. ohne Vorbohren in LVL "
     "ueberschr. ",
     SAME},
    {142,
     "D\x81" "bel aus Aluminium nicht in Nutzungsklasse 3 erlaubt ",
     NONE},
    {143,
     "Rechtes Seitenholz nicht hoch genug ",
     NONE},
    {144,
     "Mittenholz nicht hoch genug ",
     NONE},
    {145,
     "gem\x84" "\xE1" " 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen ",
     NONE},
    {146,
     "Achtung! Eindringtiefe ist < 4d ",
     NONE},
    {147,
     "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten ",
     NONE},
    {148,
     "gem\x84" "\xE1" " DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d "
     "betragen ",
     NONE},
    {149,
     "gem\x84" "\xE1" " DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d "
     "betragen ",
     NONE},
    {150,
     "gem\x84" "\xE1" " ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm "
     "betragen ",
     NONE},
    {151,
     "gem\x84" "\xE1" " ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm "
     "betragen ",
     NONE},
    {152,
     "gem\x84" "\xE1" " ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen ",
     NONE},
    {153,
     "gem\x84" "\xE1" " ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen ",
     NONE},
    {154,
     "gem\x84" "\xE1" " ETA-19/0553, sollte die Holzdicke mindestens 6mm betragen ",
     NONE},
    {155,
     "gem\x84" "\xE1" " ETA-19/0553, sollte die Holzdicke mindestens 8mm betragen ",
     NONE},
    {156,
     "gem\x84" "\xE1" " ETA-19/0553, sollte die Holzdicke mindestens 12mm betragen ",
     NONE},
    {157,
     "gem\x84" "\xE1" " TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d "
     "betragen ",
     NONE},
    {158,
     "gem\x84" "\xE1" " TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d "
     "betragen ",
     NONE},
    {159,
     "gem\x84" "\xE1" " DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P d\x81" "rfen glattsch\x84" "ftige "
     "N\x84" "gel in vorgebohrten Nagell\x94" "chern nicht auf Herausziehen beansprucht "
     "werden ",
     NONE},
    {160,
     "gem\x84" "\xE1" " DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe "
     "glattsch\x84" "ftiger N\x84" "gel mindestens 8d betragen ",
     NONE},
    {161,
     "gem\x84" "\xE1" " DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von N\x84" "geln "
     "mit profiliertem Schaft mindestens 6d betragen ",
     NONE},
    {162,
     "gem\x84" "\xE1" " DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von "
     "Klammern mindestens 12d betragen ",
     NONE},
    {163,
     "gem\x84" "\xE1" " DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d "
     "betragen ",
     NONE},
    {164,
     "Bei Klammern darf nur die beharzte L\x84" "nge zur Ermittling von Rax "
     "angesetzt werden ",
     NONE},
    {165,
     "gem\x84" "\xE1" " DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die "
     "Einschlagtiefe f\x81" "r glattsch\x84" "ftige N\x84" "gel und Sondern\x84" "gel der "
     "Tragf\x84" "higkeitsklasse 1 mindestens 12d betragen ",
     NONE},
    {166,
     "gem\x84" "\xE1" " DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die "
     "Einschlagtiefe f\x81" "r Sondern\x84" "gel der Tragf\x84" "higkeitsklassen 2 und 3 "
     "mindestens 8d betragen ",
     NONE},
    {167,
     "gem\x84" "\xE1" " DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die "
     "Einschlagtiefe lef auf 20d begrenzt ",
     NONE},
    {168,
     "Fv,Rk nicht ermittelbar ",
     NONE},
    {169,
     "Lochleibungsspannung im Seitenholz nicht ermittelbar ",
     NONE},
    {170,
     "Lochleibungsspannung im Mittenholz nicht ermittelbar ",
     NONE},
    {1002,
     "Bei einschnittigen Verbindungen mit Holzschrauben darf der "
     "charakteristische Wert der Tragf\x84" "higkeit Fv,Rk infolge der "
     "Seilwirkung um einen Anteil \xA3" "Rk erh\x94" "ht werden ",
     NONE},
    {1003,
     "Bei Verbindungen mit Bolzen darf der charakteristische Wert der "
     "Tragf\x84" "higkeit Fv,Rk infolge der Seilwirkung um einen Anteil \xA3" "Fv,Rk "
     "erh\x94" "ht werden ",
     NONE},
    {1004,
     "gem\x84" "\xE1" " DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragf\x84" "higkeit in "
     "Faserrichtung hintereinanderliegender N\x84" "gel abgemindert, sofern sie "
     "nicht um 1d versetzt angeordnet sind ",
     NONE},
    {1005,
     "gem\x84" "\xE1" " ETA-11/0190, A.1.4.1 m\x81" "ssen bei Douglasien und bei nicht "
     "vorgebohrten Schrauben die Mindestabst\x84" "nde in Faserrichtung um 50% "
     "erh\x94" "ht werden ",
     NONE},
    {1006,
     "gem\x84" "\xE1" " ETA-11/0190, 4.2 d\x81" "rfen Schrauben mit \x8C" " \xF2" " 8 mm nur in die "
     "Vollholzarten Fichte, Tanne oder Kiefer eingeschraubt werden ",
     NONE},
    {1007,
     "N\x84" "gel in vorgebohrten Nagell\x94" "chern d\x81" "rfen nach NAD 8.3.2(NA.11) nicht "
     "auf Herausziehen beansprucht werden ",
     NONE},
    {1008,
     "gem\x84" "\xE1" " DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt ",
     NONE},
    {1009,
     "Abminderung von f1k auf 1/3 Rax gem\x84" "\xE1" " DIN 1052-10, A.1(2)b ",
     NONE},
    {1010,
     "Abminderung von Rax auf 70% gem\x84" "\xE1" " 8.4.5(5) ",
     NONE},
    {1011,
     "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 ",
     NONE},
    {1012,
     "Wenn der Bohrlochdurchmesser nicht gr\x94" "\xE1" "er als der Kerndurchmesser des "
     "Sondernagels ist, darf gem\x84" "\xE1" " NAD 8.3.2 (NA.13) der Ausziehparameter "
     "fax,k mit 70% in Ansatz gebracht werden ",
     NONE},
    {1013,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) ",
     NONE},
    {1014,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) ",
     NONE},
    {1015,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, "
     "A.1.3.1)",
     NONE},
    {1016,
     "gem\x84" "\xE1" " Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne "
     "Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt ",
     NONE},
    {1017,
     "Das Gewinde nach DIN 7998 hat einen Einfluss auf die "
     "charakteristische Tragf\x84" "higkeit auf Zug in Schaftrichtung ",
     NONE},
    {1018,
     "Die Mindestdicke t darf bei Nadelh\x94" "lzern auch nach Gleichung (8.18) "
     "berechnet werden, sofern die Randabst\x84" "nde senkrecht zur Faser erh\x94" "ht "
     "werden ",
     NONE},
    {1019,
     "Minimaler Abstand a1 unterschritten ",
     NONE},
};

// The notices of the German annex.
const char kNotice1000[] =
    "gem\x84" "\xE1" " Zulassung ETA-03/0050 f\x81" "r Fermacellplatten darf bei "
    "einschnittigen Verbindungen mit N\x84" "geln oder Klammern bei \x81" "berwiegend "
    "kurzzeitiger Beanspruchung die charakteristische Tragf\x84" "higkeit "
    "parallel zum Rand der Gipsfaserplatte um einen Anteil \xA3" "Fv,Rk erh\x94" "ht "
    "werden ";
// textOf hands this out for fastenerMessage. The notice functions take code 1001 from its own row
// in kNotices, whose annex column repeats the same words, so a change of wording has to be made in
// both places if message and notice are to stay alike. The same pairing holds for code 1000.
const char kNotice1001[] =
    "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit "
    "Sondern\x84" "geln der Tragf\x84" "higkeitsklasse 3, nicht jedoch bei Gipskarton- "
    "Holz- Verbindungen, darf der charakteristische Wert der Tragf\x84" "higkeit "
    "Fv,Rk nach NAD 8.3.1.3 (NA.9) um einen Anteil \xA3" "Fv,Rk erh\x94" "ht werden ";

// Finds the message text for a code and returns a pointer to constant storage, which the caller
// must not free. The result is nullptr both for an unknown code and for a code that has no text
// under the chosen rule set. Pass annex as true only while activeEc5Nad is set, since the branch
// for 1000 and 1001 then reads through that pointer without testing it.
const char *textOf(int code, bool annex)
{
    // These two codes depend on a third state besides annex and no annex, namely whether the annex
    // has its national rules set. A table row with two columns cannot express that, so they are
    // decided here before the search.
    if (code == 1000 || code == 1001) {
        // Without an annex there is no message for these codes, and fastenerMessage turns the
        // nullptr into an empty string. The notices behave differently: noticeOf finds a DIN
        // wording for both codes in kNotices.
        if (!annex)
            return nullptr;
        // This test must come after the one on annex, which is what guarantees that activeEc5Nad
        // can be read. An annex without national rules yields a single blank rather than nullptr,
        // so the caller of fastenerMessage receives a string of length 1, not an empty one. Code
        // that tests for an empty message has to allow for that.
        if (!activeEc5Nad->nationalRules)
            return " ";
        // The condition around this block admits just 1000 and 1001, so whatever is not 1000 must
        // be 1001. Adding a third code to that condition means changing this choice too, or the
        // new code would show the text of 1001.
        return code == 1000 ? kNotice1000 : kNotice1001;
    }
    // A plain search from the top that stops at the first row with the code. It relies on no
    // sorting, so a row can be added at any place in the table.
    for (const MessageText &t : kTexts) {
        if (t.code != code)
            continue;
        // Three cases without an annex: code 1 is marked SAME and gets its annex text; code 14 has
        // its own text, which cites Gl. (218) instead of (8.18); code 13 is marked NONE and leaves
        // that mark in text for the next line. SAME has to be resolved here, otherwise a bare "="
        // would reach the user.
        const char *text = annex ? t.annex : (t.din == SAME ? t.annex : t.din);
        // NONE is an internal mark and must not leave this function, or the caller would print
        // "-". For code 13 without an annex the result is therefore nullptr.
        return text == NONE ? nullptr : text;
    }
    // Reached when no row matches, for example for code 5 or 141. The result equals that of a row
    // marked NONE, so callers cannot tell an unknown code from one that has no text under the
    // current rules.
    return nullptr;
}

// ---- Notices ----------------------------------------------------------------------------------

// Texts that several codes share.
const char kSplitting[] =
    "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die "
    "Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. "
    "(8.19) einhalten ";
// Stands in the DIN column of the rows 14, 15 and 16 of kNotices, where kSplitting fills the annex
// column. The two differ only in the clause and equation they cite. All three codes give the same
// notice, while their rows in kTexts name the member concerned, so the member can be told from the
// message but not from the notice.
const char kSplittingDin[] =
    "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die "
    "Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. "
    "(218) einhalten ";
// The literal is split after \x81 because a hex escape takes in all hex digits that follow.
// Unsplit, the letters b and e of the next syllable would join it as \x81be, a value too large for
// one char. The pieces are joined only after the escapes are read. A split is needed before a to
// f, A to F and digits; before a letter such as h or r it does no harm but is not required.
const char kPressIn[] = "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt ";
// Differs from kPressIn only by the missing blank at the end. Replacing it with SAME in the rows
// 102, 104 and 105 would bring that blank back into the text shown without an annex. The rows 103
// and 106 use NONE instead and give no notice there.
const char kPressInDin[] = "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt";

// The wordings of the notices, kept apart from kTexts because the same code can differ in text and
// in marks. Code 48 without an annex has a message but no notice; code 108 without an annex has a
// notice but no message. The codes 1020 to 1023 exist only here, so fastenerMessage returns an
// empty string for them. A row for a code that noticeAsMessage accepts would not be read, since
// noticeOf goes to kTexts for it first.
const MessageText kNotices[] = {
    {6,
     "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz "
     "ein. W\x84hlen Sie ein l\x84ngeres Verbindungsmittel ",
     SAME},
    {11,
     "Das Verbindungsmittel ist zu lang und durchdringt das \x84u\xE1" "ere Seitenholz ",
     SAME},
    {14, kSplitting, kSplittingDin},
    {15, kSplitting, kSplittingDin},
    {16, kSplitting, kSplittingDin},
    {25,
     "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten ",
     "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten "},
    {48,
     "Bei D\x81" "beln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. ",
     NONE},
    {96,
     "Mindestabstand a4,tc \x81" "berschritten, Holz nicht hoch genug",
     "Mindestabstand a2tc \x81" "berschritten, Holz nicht hoch genug"},
    {102, kPressIn, kPressInDin},
    {103, kPressIn, NONE},
    {104, kPressIn, kPressInDin},
    {105, kPressIn, kPressInDin},
    {106, kPressIn, NONE},
    {108,
     "Sparren nicht hoch genug => Verbindungsmittel k\x94nnen nicht untergebracht werden",
     SAME},
    {110,
     "N\x84gelVerbindungsmittel ist zu kurz oder Seitenholz zu dick",
     "N\x84gel zu kurz oder Seitenholz ist zu dick"},
    {121,
     "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten",
     SAME},
    {122,
     "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten",
     "Oberer/Unterer Mindestrandabstand am Kehlbalken (a2c, a2t) unterschritten"},
    {123,
     "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten",
     "Oberer/Unterer Mindestrandabstand am Sparren (a2c, a2t) unterschritten"},
    {124,
     "Bitte mindestens eine  g\x81ltige Schnittgr\x94\xE1" "enkombination eingeben",
     SAME},
    {125,
     "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gew\x84hlt",
     SAME},
    {126,
     "Zu wenig Verbindungsmittel am Sparrenanschluss gew\x84hlt",
     SAME},
    {142,
     "D\x81" "bel aus Aluminium nicht in Nutzungsklasse 3 erlaubt ",
     SAME},
    {143,
     "Rechtes Seitenholz nicht hoch genug ",
     SAME},
    {144,
     "Mittenholz nicht hoch genug ",
     SAME},
    {164,
     "Bei Klammern darf nur die beharzte L\x84nge zur Ermittling von Rax angesetzt werden ",
     "Bei Klammern darf nur die beharzte L\x84nge zur Ermittlung von Rax angesetzt "
     "werden (s. DIN 1052, 12.8.3(1) "},
    {165,
     "gem\x84\xE1 DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe "
     "f\x81r glattsch\x84" "ftige N\x84gel und Sondern\x84gel der "
     "Tragf\x84higkeitsklasse 1 mindestens 12d betragen ",
     SAME},
    {166,
     "gem\x84\xE1 DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe "
     "f\x81r Sondern\x84gel der Tragf\x84higkeitsklassen 2 und 3 mindestens 8d betragen ",
     SAME},
    {167,
     "gem\x84\xE1 DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe "
     "lef auf 20d begrenzt ",
     SAME},
    {168,
     "Fv,Rk nicht ermittelbar ",
     "Rk nicht ermittelbar "},
    {169,
     "Lochleibungsspannung im Seitenholz nicht ermittelbar ",
     SAME},
    {170,
     "Lochleibungsspannung im Mittenholz nicht ermittelbar ",
     SAME},
    {1000,
     "gem\x84\xE1 Zulassung ETA-03/0050 f\x81r Fermacellplatten darf bei einschnittigen "
     "Verbindungen mit N\x84geln oder Klammern bei \x81" "berwiegend kurzzeitiger "
     "Beanspruchung die charakteristische Tragf\x84higkeit parallel zum Rand der "
     "Gipsfaserplatte um einen Anteil \xA3" "Fv,Rk erh\x94ht werden ",
     "gem\x84\xE1 Zulassung Z-9.1-434 f\x81r Fermacellplatten darf bei einschnittigen "
     "Verbindungen mit N\x84geln oder Klammern bei \x81" "berwiegend kurzzeitiger "
     "Beanspruchung die charakteristische Tragf\x84higkeit parallel zum Rand der "
     "Gipsfaserplatte um einen Anteil \xA3Rk erh\x94ht werden "},
    {1001,
     "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondern\x84geln der "
     "Tragf\x84higkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf "
     "der charakteristische Wert der Tragf\x84higkeit Fv,Rk nach NAD 8.3.1.3 (NA.9) um "
     "einen Anteil \xA3" "Fv,Rk erh\x94ht werden ",
     "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondern\x84geln der "
     "Tragf\x84higkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf "
     "der charakteristische Wert der Tragf\x84higkeit Rk nach Gl. (226) um einen Anteil "
     "\xA3Rk erh\x94ht werden "},
    {1002,
     "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert "
     "der Tragf\x84higkeit Fv,Rk infolge der Seilwirkung um einen Anteil \xA3Rk "
     "erh\x94ht werden ",
     "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert "
     "der Tragf\x84higkeit Rk infolge des Einh\x84ngeeffektes um einen Anteil \xA3Rk "
     "erh\x94ht werden "},
    {1003,
     "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragf\x84higkeit "
     "Fv,Rk infolge der Seilwirkung um einen Anteil \xA3" "Fv,Rk erh\x94ht werden ",
     "Bei Verbindungen mit Passbolzen darf der charakteristische Wert der "
     "Tragf\x84higkeit Rk infolge des Einh\x84ngeeffektes um einen Anteil \xA3Rk "
     "erh\x94ht werden "},
    {1005,
     "gem\x84\xE1 ETA-11/0190, A.1.4.1 m\x81ssen bei Douglasien und bei nicht "
     "vorgebohrten Schrauben die Mindestabst\x84nde in Faserrichtung um 50% erh\x94ht "
     "werden ",
     SAME},
    {1006,
     "gem\x84\xE1 ETA-11/0190, 4.2 d\x81rfen Schrauben mit \x8C \xF2 8 mm ohne Vorbohren "
     "nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ",
     SAME},
    {1007,
     "N\x84gel in vorgebohrten Nagell\x94" "chern d\x81rfen nach NAD 8.3.2(NA.11) nicht "
     "auf Herausziehen beansprucht werden ",
     "gem\x84\xE1 DIN 1052, 12.8.1(3) d\x81rfen N\x84gel in vorgebohrten Nagell\x94"
     "chern nicht auf Herausziehen beansprucht werden "},
    {1008,
     "gem\x84\xE1 DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt ",
     SAME},
    {1009,
     "Abminderung von f1k auf 1/3 Rax gem\x84\xE1 DIN 1052-10, A.1(2)b ",
     "Abminderung von f1k auf 1/3 Rax gem\x84\xE1 DIN 1052, 12.8.3(2) "},
    {1010,
     "Abminderung von Rax auf 70% gem\x84\xE1 8.4.5(5) ",
     "Abminderung von Rax auf 70% gem\x84\xE1 DIN 1052, 12.8.3(3) "},
    {1011,
     "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 ",
     "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1), => "
     "Rk=0 "},
    {1012,
     "Wenn der Bohrlochdurchmesser nicht gr\x94\xE1" "er als der Kerndurchmesser des "
     "Sondernagels ist, darf gem\x84\xE1 NAD 8.3.2 (NA.13) der Ausziehparameter fax,k "
     "mit 70% in Ansatz gebracht werden ",
     "Wenn der Bohrlochdurchmesser nicht gr\x94\xE1" "er als der Kerndurchmesser des "
     "Sondernagels ist, darf der Ausziehparameter f1,k mit 70% in Ansatz gebracht werden "},
    {1013,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) ",
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114 2.1) "},
    {1015,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)",
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190 A.1.3.1)"},
    {1016,
     "gem\x84\xE1 Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne "
     "Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt ",
     SAME},
    {1017,
     "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische "
     "Tragf\x84higkeit auf Zug in Schaftrichtung ",
     SAME},
    {1018,
     "Die Mindestdicke t darf bei Nadelh\x94lzern auch nach Gleichung (8.18) berechnet "
     "werden, sofern die Randabst\x84nde senkrecht zur Faser erh\x94ht werden ",
     "Die Mindestdicke t darf bei Nadelh\x94lzern auch nach Gleichung (219) berechnet "
     "werden, sofern die Randabst\x84nde senkrecht zur Faser erh\x94ht werden "},
    {1019,
     "Minimaler Abstand a1 unterschritten ",
     "Minimaler Abstand a1 in Faserrichtung unterschritten "},
    {1020,
     "gem\x84\xE1 ETA-12/0114, 4.2.2 d\x81rfen Schrauben mit \x8C \xF2 8 mm ohne "
     "Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ",
     SAME},
    {1021,
     "gem\x84\xE1 ETA-12/0114, 4.2.4 m\x81ssen bei Douglasien und bei nicht vorgebohrten "
     "Schrauben die Mindestabst\x84nde in Faserrichtung um 50% erh\x94ht werden ",
     SAME},
    {1022,
     "gem\x84\xE1 ETA-19/0553, Anhang B m\x81ssen bei Douglasien und bei nicht "
     "vorgebohrten Schrauben die Mindestabst\x84nde in Faserrichtung um 50% erh\x94ht "
     "werden ",
     SAME},
    {1023,
     "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 \xCB\xCB sein ",
     SAME},
};

// The codes whose notice is the text of fastenerMessage.
bool noticeAsMessage(int code)
{
    // The ranges include both ends and leave out the codes that have their own row in kNotices:
    // 110 lies between 109 and 111 but is not accepted, and 164 follows directly after the last
    // range. When a code gets its own row in kNotices it has to be taken out here, or the row has
    // no effect. A code added here needs a row in kTexts, or its notice comes out empty.
    return code == 49 || code == 95 || (code >= 97 && code <= 101) || code == 107 || code == 109
           || (code >= 111 && code <= 114) || code == 129 || (code >= 145 && code <= 163)
           || code == 1004 || code == 1014;
}

// The counterpart of textOf for notices, with the same contract: a pointer to constant text, a
// single blank, or nullptr when there is nothing to show. Here too annex may be true only while
// activeEc5Nad is set. The code is first passed to textOf if it shares the message wording, then
// checked for the blank case, and finally searched in kNotices.
const char *noticeOf(int code, bool annex)
{
    // The annex flag goes along, so the marks in kTexts decide about the DIN wording. Code 145
    // without an annex is marked NONE there and gives nullptr; code 95 is marked SAME and gives
    // the same text under both rule sets.
    if (noticeAsMessage(code))
        return textOf(code, annex);
    // The test on annex stands first and keeps activeEc5Nad from being read when it is null. The
    // codes 1000 and 1001 give a blank only for an annex whose national rules are not set. With
    // the rules set, or without an annex, they go on to the table, so code 1000 without an annex
    // gets the DIN wording that cites Z-9.1-434.
    if (annex && (code == 1000 || code == 1001) && !activeEc5Nad->nationalRules)
        return " ";
    // The same search as in textOf, over the other table. The marks have the same meaning in both,
    // so a change to how rows are matched or marks are resolved belongs in both functions.
    for (const MessageText &t : kNotices) {
        if (t.code != code)
            continue;
        // Code 168 shows the choice: with an annex the notice speaks of Fv,Rk, without one of Rk.
        // Code 6 is marked SAME and reads alike in both cases, and code 48 without an annex leaves
        // NONE in text.
        const char *text = annex ? t.annex : (t.din == SAME ? t.annex : t.din);
        return text == NONE ? nullptr : text;
    }
    // Codes that have a row in kTexts but neither a row here nor an entry in noticeAsMessage end
    // up at this point, for example code 1. They have a message but no notice, and the public
    // functions return an empty string for them.
    return nullptr;
}

// The DOS text in Latin-1 letters: the umlauts and sharp s mapped, Delta written as d (ds in the
// DIN text of code 1003), the pair "diameter >=" as "d>="; other bytes are kept.
void toLatin1(const char *dos, bool deltaS, char *out, size_t size)
{
    // Number of bytes written so far, and also the position of the terminating zero at the end. It
    // stays at or below size - 1, provided size is at least 1; the caller has to ensure that,
    // because the zero is written in any case.
    size_t n = 0;
    // Appends a zero-terminated piece and moves n forward through the reference capture. The
    // condition n + 1 < size keeps one byte free for the terminator, so a buffer of 1024 takes at
    // most 1023 characters. What does not fit is dropped without a report, and a replacement of
    // several characters can be cut in the middle.
    auto put = [&](const char *text) {
        for (; *text && n + 1 < size; ++text)
            out[n++] = *text;
    };
    for (const char *c = dos; *c; ++c) {
        // Plain char may be signed. The byte 0x84 would then compare as -124, and neither the test
        // below nor the case labels would match it, leaving the umlauts unconverted.
        const unsigned char b = static_cast<unsigned char>(*c);
        // Reading ahead stays inside the string: *c is not zero here, so c[1] is at worst the
        // terminator, and c[2] is read only after c[1] has proved to be a blank. The test has to
        // come before the switch, whose default branch would copy 0x8C as it is. A 0x8C without
        // the other two bytes does take that branch.
        if (b == 0x8C && c[1] == ' ' && static_cast<unsigned char>(c[2]) == 0xF2) {
            put("d>=");
            // Skips the blank and the 0xF2; the loop's own ++c then steps past the last of the
            // three bytes. In the notice 1006 the sequence before " 8 mm" becomes "d>=", and the
            // blank that follows it is kept, giving "d>= 8 mm".
            c += 2;
            continue;
        }
        // Each letter is replaced by one byte, and the three-byte pair above by three characters.
        // The text grows only where 0xA3 is written as "ds", by one character each time, so apart
        // from that case the result is as long as the source.
        switch (b) {
        case 0x84: put("\xE4"); break;
        case 0x94: put("\xF6"); break;
        case 0x81: put("\xFC"); break;
        case 0x8E: put("\xC4"); break;
        case 0x99: put("\xD6"); break;
        case 0x9A: put("\xDC"); break;
        case 0xE1: put("\xDF"); break;
        // Code 1003 shows both forms: without an annex the mark before Rk gives "dsRk", with an
        // annex the one before Fv,Rk gives "dFv,Rk". The flag comes from the caller because the
        // byte alone does not tell which form is wanted.
        case 0xA3: put(deltaS ? "ds" : "d"); break;
        default: {
            // put expects a zero-terminated string, so the single byte is wrapped in one. Plain
            // ASCII takes this way, and so do special bytes without a case of their own, such as
            // the two 0xCB in the notice 1023, which reach the output unchanged.
            const char one[2] = {*c, 0};
            put(one);
        }
        }
    }
    // There is room for the zero even after a cut, because put leaves the last byte free. An empty
    // source skips the loop and yields an empty string.
    out[n] = 0;
}

} // namespace

// Returns nullptr for code 0 alone. Other codes give a valid pointer, to an empty string when
// there is no notice, so a caller that wants to know whether there is something to show must look
// at the content as well. The text keeps its DOS bytes; fastenerNoticeLatin1 gives the same notice
// converted.
const char *fastenerNotice(int code)
{
    // The result points into this buffer, so the next call of this function overwrites it, and a
    // caller that wants to keep the text must copy it first. Each of the three public functions
    // has its own buffer, which means a notice and a message can be held side by side, but two
    // notices from the same function cannot.
    static char buffer[1024];
    if (code == 0)
        return nullptr;
    // The annex is looked up on every call and not remembered, so the same code can give a
    // different text once activeEc5Nad has changed. The comparison with nullptr also provides the
    // guarantee that noticeOf needs before it reads the national rules.
    const char *text = noticeOf(code, activeEc5Nad != nullptr);
    // The text has to go through "%s" and must not serve as the format itself, since several
    // notices contain a percent sign, such as "50%" in code 1005 and "70%" in code 1010. A null
    // text is replaced by an empty one because "%s" must not be given a null pointer. Longer texts
    // would be cut at 1023 characters.
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    return buffer;
}

// Uses the same lookup as fastenerNotice, so both agree on which codes have a notice, and follows
// the same rules for code 0, for missing texts and for the lifetime of the result. Only the last
// step differs: toLatin1 takes the place of the plain copy.
const char *fastenerNoticeLatin1(int code)
{
    static char buffer[1024];
    if (code == 0)
        return nullptr;
    // Held in a variable because two decisions depend on it, the column of the table and the
    // spelling of the Delta. Both must see the same state for the spelling to fit the wording.
    const bool annex = activeEc5Nad != nullptr;
    const char *text = noticeOf(code, annex);
    // The "ds" spelling is limited to the DIN wording of code 1003. The DIN wordings of 1000, 1001
    // and 1002 contain the same byte and get a plain "d". An empty string replaces a null text,
    // since toLatin1 reads its source without a test. sizeof gives the full 1024 here because
    // buffer is an array and not a pointer.
    toLatin1(text ? text : "", code == 1003 && !annex, buffer, sizeof buffer);
    return buffer;
}

// Gives the message wording of a code, which can differ from its notice: code 6 has a short
// message and a longer notice that advises a longer fastener. Code 0 returns nullptr and a code
// without text an empty string. For 1000 and 1001 the result is empty without an annex and a
// single blank when the annex has no national rules.
const char *fastenerMessage(int code)
{
    static char buffer[1024];
    if (code == 0)
        return nullptr;
    // Goes straight to textOf, so the texts in kNotices play no part here. The flag is derived
    // from activeEc5Nad in the same expression, which meets the condition textOf sets for the
    // codes 1000 and 1001.
    const char *text = textOf(code, activeEc5Nad != nullptr);
    // Here too the text is passed as an argument and not as the format, because messages such as
    // those of the codes 1005 and 1012 contain percent signs.
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    return buffer;
}
