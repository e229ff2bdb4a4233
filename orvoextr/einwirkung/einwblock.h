// The exchange block "EINWIRK-2003": the only form in which the load structure travels between
// the model (Global_EinwirkungsGruppe) and the actions editor (its node lists, einwtree.h). The
// model side writes it before the editor runs and merges the edited block back afterwards; the
// editor side has its own writer and reader, which also serve the definitions store of the
// actions dialog (there without keyword line, the version standing in the entry's header).
//
// Block, version 7 (names between the bytes 0xAE and 0xAF, each section ends with " -1"):
//   "\nEINWIRK-2003 7\n"
//   header " %d %d %d %d %d %d %d %d\n": actions, highest action id, load cases, highest load-case
//     id, imperfections, highest imperfection id (without the 50000 offset), folders, standard
//   actions " id number type category ec2 kled kledAuto open «name»"
//   folders " code bridgeType 0 0 parentRow actionIndex open «name»" (code 1 alternative, 2 bridge,
//     999 split, 0 additive)
//   load cases " id number kind group actionIndex folderRow «name»" (kind 2 alternative with its
//     group 1..26, 999 split, 1 additive)
//   imperfections " id number type n int1 int2 %f %f «name»" and, for type 2, n rows " %d %f"
//   names of the alternative groups " n «name»" (n 0..9 for A..J)
//   notes " kind index " followed by a text block (kind 1 action, 2 folder, 3 load case,
//     4 imperfection; index from 0 in the order of the sections above)
// Older versions: 1 ("EINWIRK-2001": six header values, no folders, load cases without folder
// column, actions "id number type category open"), 2 (seven header values), 3 (eight), 4 (actions
// with the EC2 flag), 5 (and the KLED class), 6 (and KLED automatic); notes from version 7.
#pragma once

#include <cstdio>

enum { EINW_BLOCK_VERSION = 7 };

// ---- model side (Global_EinwirkungsGruppe) -----------------------------------------------------
// Writes the block, numbering the records first (ids of 0 or less get the highest id + 1 ...,
// action types and categories of 0 or less become 1 or 2 and 1). An absent or empty group gives
// seven zeros and the standard, the empty sections and the ten empty group names. 1 when the
// stream shows no error afterwards, 0 without file.
int Write_Einwirkungen_Block(FILE *file);
// Merges the block into the group (created when there is none): actions, load cases and
// imperfections that the block names by id keep their identity, type data, attachments and
// notes; folders are rebuilt with the ids 1..n; what the block does not confirm is deleted with
// its check references. A file without keyword line, or with a version outside 3..7, gives 0
// and leaves the model as it was. A damaged block ends with 0, keeping what was merged before the
// damage (less what is unconfirmed).
int Read_Einwirkungen_Block(FILE *file);
// The same; 0 for a NULL file.
int Read_Einwirkungen_Block_If(FILE *file);

// ---- editor side (the actions editor's node lists) ---------------------------------------------
// Writes the block from the node lists with its keyword line (automatic KLED classes first).
// 1 when the stream shows no error afterwards, 0 without file.
int writeActionsBlock(FILE *file);
// The same block without its notes section: what an edit of the notes alone leaves as it was.
int writeActionsBlockWithoutNotes(FILE *file);
// The same without keyword line (the body of a store entry).
int Write_Actions_Block_Body(FILE *file);
// Frees the node lists and reads them anew from the block: "EINWIRK-2003" with its version, else
// "EINWIRK-2001" as version 1; without either the lists stay empty and the check module's hook
// for a missing block is called. A version of 8 or more warns and is read as version 7. A
// malformed line ends the reading with the nodes read so far.
void readActionsBlock(FILE *file);
// The same from the current position, with the version handed in (store entries). 1 when the
// block was read to its end, 0 when it stopped early.
int Read_Actions_Block_Version(FILE *file, int version);

// Prints the load structure of the model into the open print list: the model's block passes the
// exchange file ZMRA.TMP of the component folder into the editor's lists, which are printed and
// freed; the exchange file is removed. 0 (nothing printed) for a NULL file, a component path too
// long for the exchange file's name, a file that cannot be created or a block that cannot be
// written; else 1.
int Print_Einwirkungen(FILE *printFile);

// The exchange file's name in the component folder ("ZMRA.TMP"); NULL when it does not fit.
const char *Einw_Exchange_File_Name(char *buffer, int size);
// Passes the model into the editor's lists through the exchange file: names it (into name),
// creates it ("w+"), writes the model's block, rewinds and reads it with readActionsBlock. The
// open file, or NULL when it cannot be named, created or written (a file made is removed).
FILE *Pass_Model_To_Actions_Editor(char *name, int size);
