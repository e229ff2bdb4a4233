// Process-wide state of the check editor; see nchwzustand.h.
#include "nachweise/nchwzustand.h"

#include "platform/orvowin/curob.h"
#include "platform/orvowin/message.h"

namespace {

std::string defFile = "nachweis.def";
std::string valFile = "nachweis.val";
int snow = 0;
int gammaVariante = 1;
int rechenmodus = 0;
int warnungenAus = 0;
int tiefebene = 0;
int dialogOpen = 0;

// The new text is built completely before target is assigned, so name may point into target
// itself, for example a pointer just taken from the matching getter. A name of 70 characters keeps
// its first 63.
void setName(std::string &target, const char *name, const char *standard)
{
    target = name ? std::string(name).substr(0, NCHW_DATEINAME_MAX) : standard;
}

} // namespace

void Set_Nachweis_Def_File(const char *name)
{
    setName(defFile, name, "nachweis.def");
}

// The pointer belongs to defFile and is usable until the next Set_Nachweis_Def_File, which may
// move or overwrite the characters. Callers that need the name for longer have to copy it.
const char *Get_Nachweis_Def_File(void)
{
    return defFile.c_str();
}

void Set_Nachweis_Val_File(const char *name)
{
    setName(valFile, name, "nachweis.val");
}

const char *Get_Nachweis_Val_File(void)
{
    return valFile.c_str();
}

std::string Nchw_Datenpfad(const char *name)
{
    // A null name gives the data path with a trailing slash, since it counts as an empty text.
    return std::string(CurOb_Privat_Datapath()) + "/" + (name ? name : "");
}

int Get_Nachweis_Snow(void) { return snow; }
void Set_Nachweis_Snow(int value) { snow = value; }
int Get_Nachweis_GammaG_Variante(void) { return gammaVariante; }
void Set_Nachweis_GammaG_Variante(int variant) { gammaVariante = variant; }
int Get_Nchw_Rechenmodus(void) { return rechenmodus; }
void Set_Nchw_Rechenmodus(int mode) { rechenmodus = mode; }
int Get_Nchw_Warnungen_Unterdrueckt(void) { return warnungenAus; }
void Set_Nchw_Warnungen_Unterdrueckt(int on) { warnungenAus = on; }
int Get_Nchw_Tiefebene_Modus(void) { return tiefebene; }
void Set_Nchw_Tiefebene_Modus(int on) { tiefebene = on; }
int Is_Nchw_Dialog_Open(void) { return dialogOpen; }
void Set_Nchw_Dialog_Open(int open) { dialogOpen = open; }

namespace {
int dialogFlags = 0;
}
int Get_Nchw_Dialog_Flags(void) { return dialogFlags; }
void Set_Nchw_Dialog_Flags(int flags) { dialogFlags = flags; }

void Nchw_Warnung(const char *title, const char *const *lines, int count)
{
    // The return comes before Init_Message, so a suppressed warning leaves the message state
    // untouched and the lines unread.
    if (warnungenAus)
        return;
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (int i = 0; i < count; ++i)
        Fill_Message(lines[i]);
    Draw_Message();
}
