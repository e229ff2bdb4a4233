// The message box of the analysis runs. See femessage.h.
#include "fe/femessage.h"

#include "platform/orvowin/message.h"

int showFeMessage(int symbol, const char *line, const char *secondLine)
{
    Init_Message();
    Set_Message_Title("Info");
    Set_Message_Symbol(symbol, 1, 0, 0);
    Fill_Message(line);
    if (secondLine != nullptr)
        Fill_Message(secondLine);
    Draw_Message();
    return 0;
}
