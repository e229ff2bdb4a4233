// The print-list text writer: paragraph records of the PVL print-list format and the running text
// of a print list, the low-level record writers of the same format, picture records and picture
// information, the header of a graphics block, comparison signs, a short formatter, the removal
// of markup and Fprintf_If_Open.
//
// The print list is a stream the caller opened. Callers set the attributes of the next text
// (PVL_beginPara, PVL_setParaStyle, ...) and print with PVL_printf; the writer compares them with
// the attributes last written and writes a paragraph record, an end record or nothing before the
// text. PVL_endText ends the text block. Every byte goes through KVT_STDIO_FCT->fprintf; a write
// counts as failed when it returns a negative value.
//
// A paragraph block reads:
//   "\n#SHOWPARA\n", body, "-1\n", text lines " text\n", "#END_OF_TEXT\n", end record
// Body: "0x%x\n" flags, [first hook], [second hook], "%d\n" style, [0x10 "%d %.6g\n" offset],
// [0x20 "%d %.6g %d %.6g\n" margins], [0x40 tabs], [0x400 "%.6g\n" factor],
// [0x800 "%d %.6g\n" extra], [0x200 "%d %d\n" two integers].
// End record: "0x%x\n" flags, [0x1000 "%d %.6g\n" offset], then with 0x4 the next body and
// "-1\n", else "-1\n".
#pragma once

#include <cstdint>
#include <cstdio>

// A hook of a paragraph record: writes extra lines; 0 means failure.
typedef int (*PVL_PARA_HOOK)(FILE *fp, uint32_t user);

// Attributes of a paragraph (the pending copy and the written copy of the writer).
struct PVL_PARA_RECORD {
    uint32_t flags;         // caller bits 0x8, 0x80, 0x100, 0x2000; the others are computed
    PVL_PARA_HOOK hook1;    // lines after the flags line
    PVL_PARA_HOOK hook2;    // lines after those of hook1
    int style;              // paragraph style (4)
    double offset;          // vertical offset at the next block boundary, cm
    double extra;
    int offsetKind;         // kind flags of the values (2): code 2 for bit 1, 1 for bit 0, else 4
    int extraKind;
    double margin1;         // cm
    double margin2;
    int margin1Kind;
    int margin2Kind;
    double factor;          // 1.0
    int int1, int2;         // written as a pair when either is not 0
    PVL_PARA_HOOK tabHook;  // writes the tab table
    uint32_t user;          // handed to the hooks
};

struct PVL_END_RECORD {
    uint32_t flags;
    double value;   // the vertical offset, cm
    int valueKind;  // 2
};

// Options of PVL_writePicture.
struct PVL_PICTURE_OPTIONS {
    int flags;
    int resolution;        // 300; written with a bit of 0x30
    double scale1, scale2; // 1.0, 1.0; written with 0x1
    double size1, size2;   // 10.0, 10.0; written with a bit of 0xE
};
enum { PVL_PICTURE_EMBED = 0x1000 };

// The answer of pixinfo.
struct PVL_PICTURE_INFO {
    char name[20];   // at most 19 characters, "???"
    int width, height;
    int resolution;  // 300
    double widthCm, heightCm;
};

struct PVL_GRAFIC_HEADER {
    uint32_t flags;
    PVL_PARA_HOOK caption1, caption2;
    int kind;          // 1
    double frame[4];   // 0 10 0 5
    double value;      // 50, written for kind 3
    double frame2[4];  // written with flag 0x10000
    uint32_t user;
};

// ---- Attributes of the next text ------------------------------------------------------------
void PVL_beginPara(void);
void PVL_setParaStyle(int style);
int PVL_getParaStyle(void);
void PVL_addParaOffset(double cm);
void PVL_setParaMargin(double cm);
double PVL_getParaMargin(void);
void PVL_setParaMargin2(double cm);
double PVL_getParaMargin2(void);
void PVL_setParaExtra(double value);
double PVL_getParaExtra(void);
void PVL_setParaFactor(double factor);
double PVL_getParaFactor(void);
// flags := (flags without 0x188) with (bits and 0x188); returns the new flags.
uint32_t PVL_setParaFlags(uint32_t bits);
// Marks the block in progress (flag 0x2000 of the written record).
void Init_Pvl_Text_State(void);
void PVL_clearTabs(void);
// At most 100 tabs; kinds (may be null: kind for all) give the code of each position.
void PVL_setTabs(int kind, const int *kinds, const double *positions, int n);
// Returns kind (0 when the position is not above 0 and the tabs are cleared).
int PVL_setSingleTab(int kind, double position);

// ---- Text --------------------------------------------------------------------------------------
// Prints a text with the pending attributes. 0 success, -1 failure (null file, a text of 1000
// characters or more, a format error, a failed write).
int PVL_printf(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Ends the text block in progress. 0 success, -1 failure or nothing to end.
int PVL_endText(FILE *fp);

// ---- Low-level record writers: 0, or -1 on a failed write or a null file ---------------------
void PVL_defaultParaRecord(PVL_PARA_RECORD *record);
int PVL_writePara(FILE *fp, const PVL_PARA_RECORD *record, int withHead);
int PVL_writeParaRecord(FILE *fp, const PVL_PARA_RECORD *record);
int PVL_writeEndRecord(FILE *fp, const PVL_END_RECORD *end, int final);
int PVL_writeParaChange(FILE *fp, const PVL_END_RECORD *end, const PVL_PARA_RECORD *record);
int PVL_writeParaEnd(FILE *fp, const PVL_END_RECORD *end);
int PVL_writeRecordEnd(FILE *fp);
int PVL_writeEndOfText(FILE *fp);
// These two return 1 on success, 0 on failure.
int PVL_writeTabList(FILE *fp, int kind, const int *kinds, const double *positions, int n);
int PVL_writeSingleTab(FILE *fp, int kind, double position);
int PVL_writeZeroRecord(FILE *fp);

// ---- Pictures and graphics header ---------------------------------------------------------
void PVL_defaultPictureOptions(PVL_PICTURE_OPTIONS *options);
int PVL_writePicture(FILE *fp, double x, double y, const char *path, const PVL_PICTURE_OPTIONS *options);
void PVL_defaultPictureInfo(PVL_PICTURE_INFO *info);
// 1 success, 0 failure.
int PVL_writePictureInfo(FILE *fp, const PVL_PICTURE_INFO *info);
int PVL_readPictureInfo(FILE *fp, PVL_PICTURE_INFO *info);
// Asks the program EXEC/pixinfo for the picture's size. 1 success, 0 failure.
int PVL_getPictureInfo(const char *picturePath, PVL_PICTURE_INFO *info);
void PVL_defaultGraficHeader(PVL_GRAFIC_HEADER *header);
int PVL_writeGraficHeader(FILE *fp, const PVL_GRAFIC_HEADER *header);

// ---- Small services ---------------------------------------------------------------------------
// "<", ">" or the byte 0xF3 (equal).
const char *PVL_compareSignLE(float a, float b);
// ">", "<" or the byte 0xF2 (equal).
const char *PVL_compareSignGE(float a, float b);
// Formats into one static buffer of 100 bytes (overwritten by the next call); the empty text
// when the text does not fit or the format fails.
const char *PVL_formatShort(const char *format, ...) __attribute__((format(printf, 1, 2)));
// strip: removes the markup (0xCE and its code byte; 0xCE '{' through the next '}', stopping
// before a newline). convert: code page 850 to Latin-1. In place; nothing for a null text.
void PVL_stripMarkup(char *text, int strip, int convert);
// fprintf when fp is not null; 0 and nothing written for a null fp.
int Fprintf_If_Open(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
