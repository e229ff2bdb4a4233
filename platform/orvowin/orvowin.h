// liborvowin, our own: the services of the maker's closed window and runtime library that the
// programs call, with the maker's names, built on Qt and on platform/os. Each service has one
// header; this one includes them all.
//   environment.h  KVTGetEnv, SetKVTDllDirectory, KVTSetStdioFctPtr, KVT_STDIO_FCT
//   curob.h        CurOb_* (current object), Set_CurOb_Privat_Datapath, Set_KVT_Data_Path
//   process.h      KVTSpawnv, CheckKVTProcess, ShowKVTProcessWindow, FindKVTWindow, KVTSleep
//   clipboard.h    KVTSetClipboardText, KVTGetClipboardText
//   message.h      Init_Message ... Draw_Message, Answer_is_Yes, Show_Message, PrintMessage
//   helpview.h     Init_Helpview, Helpview
//   propsheet.h    property sheets, their controls, scrollable areas, Menue_Manager, the
//                  in-place editors Short_Edit_Float / Short_Edit_Text
//   stringlist.h   string lists of sheets, list and picture fields of view areas
//   script.h       scripted answers of modal waits and message boxes (tests)
// and from platform/os: files (KVTCopyFile, KVTRemoveFile, temp names), folder search
// (DOSFindFirstFile ...), paths, environment and clock, and the numeric locale
// (osResetNumericLocale, called right after the QApplication is created).
// Pixel graphics, fonts and input events are in platform/orvowin/px.
#pragma once

#include "platform/orvowin/clipboard.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/stringlist.h"

#include "platform/os/files.h"
#include "platform/os/find.h"
#include "platform/os/numlocale.h"
#include "platform/os/osenv.h"
#include "platform/os/paths.h"
